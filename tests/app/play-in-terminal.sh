#!/bin/sh
# Plays the game from the keyboard in a real terminal (a tmux pane): from the main menu into
# the ride, the second answer to the driver's question; then SIGTERM, after which the
# terminal's modes must be what they were before the game started.
#   play-in-terminal.sh ROADMOOR WORKDIR
set -u
roadmoor=$1 work=$2
command -v tmux >/dev/null || { echo "FAIL: tmux is not installed (scripts/install-deps.sh)"; exit 1; }
rm -rf "$work" && mkdir -p "$work" || exit 1
tmux="tmux -L roadmoor-play-$$ -f /dev/null"
cleanup() { $tmux kill-server 2>/dev/null; }
trap cleanup EXIT

cat >"$work/pane.sh" <<PANE
stty -a >"$work/before"
sh -c 'echo \$\$ >"$work/pid"; exec "$roadmoor" --data-dir "$work/data" --transcript "$work/transcript" noVR 2>"$work/err"'
stty -a >"$work/after"
touch "$work/done"
sleep 60
PANE
$tmux new-session -d -x 100 -y 40 "sh $work/pane.sh" || { echo "FAIL: no tmux session"; exit 1; }

screen() { $tmux capture-pane -p -t 0 2>/dev/null; }
# Waits up to $2 seconds for the pattern on the screen.
wait_for() {
  i=0
  while [ $i -lt $(($2 * 10)) ]; do
    screen | grep -q -- "$1" && return 0
    sleep 0.1
    i=$((i + 1))
  done
  echo "FAIL: '$1' never showed; the screen:"
  screen
  exit 1
}
# A key, then long enough for the terminal's key to count as let go.
key() { $tmux send-keys -t 0 "$1"; sleep 0.8; }

wait_for '> QuitButton' 60
key Up    # the first key only switches the menu to the keyboard
key Up
key Up
wait_for '> NewGameButton' 5
key Enter
wait_for 'Just drive.' 60
wait_for 'A D W S: look' 20   # the answers wait for the puzzle to close
key Down
key Enter
i=0
while ! grep -q 'select: 2' "$work/transcript" 2>/dev/null; do
  [ $i -lt 50 ] || { echo "FAIL: the second answer was never chosen"; cat "$work/transcript"; exit 1; }
  sleep 0.1
  i=$((i + 1))
done
grep -q 'option: 2: Just drive.' "$work/transcript" || { echo "FAIL: the answer was not shown"; exit 1; }

kill -TERM "$(cat "$work/pid")"
i=0
while [ ! -f "$work/done" ]; do
  [ $i -lt 100 ] || { echo "FAIL: the game did not end on SIGTERM"; exit 1; }
  sleep 0.1
  i=$((i + 1))
done
diff -u "$work/before" "$work/after" || { echo "FAIL: the terminal's modes changed"; exit 1; }
echo "ok: played in a terminal, modes restored"
