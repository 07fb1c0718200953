#!/bin/sh
# Plays the game from the keyboard in a real terminal (a tmux pane): from the main menu into
# ride 1, the second answer to the driver's question; then, after ride 1 played headless by
# its script on another data folder, on into ride 2 until its driver says what she heard of
# the answer given in ride 1. Each run ends with SIGTERM, after which the terminal's modes
# must be what they were before the game started.
#   play-in-terminal.sh ROADMOOR ROOT WORKDIR
set -u
roadmoor=$1 root=$2 work=$3
command -v tmux >/dev/null || { echo "FAIL: tmux is not installed (scripts/install-deps.sh)"; exit 1; }
rm -rf "$work" && mkdir -p "$work" || exit 1
tmux="tmux -L roadmoor-play-$$ -f /dev/null"
cleanup() { $tmux kill-server 2>/dev/null; }
trap cleanup EXIT

cat >"$work/pane.sh" <<PANE
stty -a >"$work/before"
sh -c 'echo \$\$ >"$work/pid"; exec "$roadmoor" --data-dir "$work/\$1" --transcript "$work/transcript" noVR 2>"$work/err"' - "\$1"
stty -a >"$work/after"
touch "$work/done"
sleep 60
PANE
# Starts the game in a new pane on the data folder $1.
start() {
  rm -f "$work/done" "$work/transcript"
  # The last run's server goes first, wholly: a new session must not meet it shutting down.
  $tmux kill-server 2>/dev/null
  i=0
  while $tmux has-session 2>/dev/null || pgrep -f "tmux -L roadmoor-play-$$ " >/dev/null; do
    [ $i -lt 50 ] || { echo "FAIL: the last tmux server does not end"; exit 1; }
    sleep 0.1
    i=$((i + 1))
  done
  $tmux new-session -d -x 100 -y 40 "sh $work/pane.sh $1" || { echo "FAIL: no tmux session"; exit 1; }
}
# Ends the game with SIGTERM; the terminal's modes must be back.
stop() {
  kill -TERM "$(cat "$work/pid")"
  i=0
  while [ ! -f "$work/done" ]; do
    [ $i -lt 100 ] || { echo "FAIL: the game did not end on SIGTERM"; exit 1; }
    sleep 0.1
    i=$((i + 1))
  done
  diff -u "$work/before" "$work/after" || { echo "FAIL: the terminal's modes changed"; exit 1; }
}
# Waits up to $2 seconds for the pattern in the transcript.
wait_noted() {
  i=0
  while ! grep -q -- "$1" "$work/transcript" 2>/dev/null; do
    [ $i -lt $(($2 * 10)) ] || { echo "FAIL: '$1' was never noted"; cat "$work/transcript"; exit 1; }
    sleep 0.1
    i=$((i + 1))
  done
}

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

start data
wait_for '> QuitButton' 60
key Up    # the first key only switches the menu to the keyboard
key Up
key Up
wait_for '> NewGameButton' 5
key Enter
wait_for 'Wherever the road ends.' 60
wait_for 'UpArrow DownArrow: answer' 20
key Down
key Enter
wait_noted 'select: 2' 5
grep -q 'option: 2: Wherever the road ends.' "$work/transcript" || { echo "FAIL: the answer was not shown"; exit 1; }
stop

# Ride 1 answered with the lighthouse; ride 2's driver has heard of it.
"$roadmoor" --data-dir "$work/after-ride1" --script "$root/content/Scripts/Ride1.script" noVR </dev/null >/dev/null 2>&1 ||
  { echo "FAIL: Ride1.script ended with $?"; exit 1; }
start after-ride1
wait_for '> ContinueButton' 60
key Up    # the keyboard again; "Continue" is the top
key Enter
wait_for "Says you're chasing the dark lighthouse." 60
wait_noted 'line: Driver: Oswin called ahead.' 5
stop
echo "ok: played in a terminal, ride 2 heard ride 1's answer, modes restored"
