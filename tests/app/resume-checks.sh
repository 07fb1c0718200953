#!/bin/sh
# A ride left and taken up again in a new process, checked from the outside.
#   [SEED=n] resume-checks.sh ROADMOOR ROOT WORKDIR CHECK
# CHECK is one of:
#   resume  the ride played to just after its checkpoint, the process ended, a new one taking
#           it up on the same data folder: from the checkpoint on, its transcript and the
#           screen it shows are the uninterrupted run's, and it leaves the save records that
#           run leaves
#   kill    SIGKILL at 20 random frames of the ride (seeded by SEED, else by the clock; the seed
#           is printed): each next start takes up the last checkpoint the killed run reported
#           saving, or starts the ride afresh when it reported none, never an earlier or a torn
#           record
set -u

# The ride played: its script, the frame to stop at (just after its checkpoint's save) and its
# progress record in SaveGames/ of the data folder.
SCRIPT=content/Scripts/Ride1.script
STOP_FRAME=6810
RIDE_RECORD=playerStats_Ride1.xml

KILLS=20
PARALLEL_KILLS=4
# A next start: the main menu's first key switches it to the keyboard, which selects
# "Continue", the second key chooses it; by the last frame the ride has been taken up.
CONTINUE_KEYS='250 press UpArrow
260 press Return'
NEXT_START_FRAMES=700
# Longer than any ride is played for; the script's own end ends a run first.
MOST_FRAMES=30000

roadmoor=$1 root=$2 work=$3 check=$4
script="$root/$SCRIPT"
rm -rf "$work" && mkdir -p "$work" || exit 1

fail() { echo "FAIL: $*"; exit 1; }

# play NAME DATA ARGS...: a headless run on that data folder, its transcript NAME.transcript.
play() {
  run=$1 folder=$2
  shift 2
  "$roadmoor" --data-dir "$folder" --transcript "$work/$run.transcript" --frames "$MOST_FRAMES" "$@" noVR </dev/null \
    >"$work/$run.out" 2>"$work/$run.err"
}

# on_screen NAME DATA ARGS...: the same on a terminal; NAME.screen is what the last screen it
# drew shows above its legend (the legend follows the keys of the moment some frames late).
on_screen() {
  run=$1 folder=$2
  shift 2
  script -qec "'$roadmoor' --data-dir '$folder' --transcript '$work/$run.transcript' $* noVR 2>'$work/$run.err'" \
    /dev/null >"$work/$run.tty" 2>&1 </dev/null
  awk 'BEGIN { RS = "\033\\[H\033\\[2J" } { last = $0 } END { printf "%s", last }' "$work/$run.tty" |
    tr -d '\r' | sed '$d' >"$work/$run.screen"
}

errors_of() { grep '^\[error\]' "$work/$1.err"; }

# The first frame of a line matching the pattern, after the first line matching `after`.
frame_of() {
  awk -v after="$2" -v want="$1" 'seen && $0 ~ want { print $1; exit } $0 ~ after { seen = 1 }' "$3"
}

# The lines after the first one matching the pattern, with FRAME - shift for each frame.
lines_after() {
  awk -v after="$1" -v shift="$2" 'seen { $1 = $1 - shift; print } $0 ~ after { seen = 1 }' "$3"
}

# The script's steps after frame $1, shifted by $2 frames, behind the continue keys.
resumed_script() {
  echo "$CONTINUE_KEYS"
  awk -v from="$1" -v shift="$2" '/^[0-9]/ && $1 > from { $1 = $1 + shift; print }' "$script"
}

# A record without what differs between any two runs (its identity and the clock), and
# without the global choices' placeholder "e": a record read back keeps the entry its
# constructor makes, so every save after a resume holds it and a fresh game's does not; and
# without the current interaction of an object in the inventory: read back, it is switched off
# without taking up its interaction, so every save after a resume names none.
masked() {
  sed -e 's|<uuid>.*</uuid>||' -e 's|<lastSaved>.*</lastSaved>||' -e 's|<timestamp>.*</timestamp>||' "$1" |
    awk '/<iV>true<\/iV>/ { print; picked = 1; next }
         picked { picked = 0; if ($0 ~ /<nN/) next }
         /<SerializedGlobalChoice>/ { held = $0; next }
         held != "" { held = held "\n" $0; if ($0 ~ /<\/SerializedGlobalChoice>/) { if (held !~ /<k>e<\/k>/) print held; held = "" }; next }
         { print }'
}

check_resume() {
  play whole "$work/whole-data" --script "$script" || fail "the uninterrupted run ended with $?"
  checkpoint_line=$(awk -v f="$STOP_FRAME" '$1 < f && $2 == "checkpoint:"' "$work/whole.transcript" | tail -n 1)
  [ -n "$checkpoint_line" ] || fail "no checkpoint before frame $STOP_FRAME: $(cat "$work/whole.transcript")"
  checkpoint_frame=${checkpoint_line%% *}
  echo "checkpoint: ${checkpoint_line#* checkpoint: } at frame $checkpoint_frame, stopped at $STOP_FRAME"

  data="$work/data"
  on_screen left "$data" --script "$script" --frames "$STOP_FRAME"
  grep -q "^$checkpoint_frame save: SaveGames/$RIDE_RECORD\$" "$work/left.transcript" ||
    fail "the run left at $STOP_FRAME did not save its checkpoint: $(cat "$work/left.transcript")"

  # Where the taken-up ride stands against the uninterrupted one: the first line after the
  # checkpoint, with no further input, is the same line a number of frames later.
  first=$(lines_after ' checkpoint: ' 0 "$work/whole.transcript" | grep -v ' save: ' | head -n 1)
  [ -n "$first" ] || fail "the uninterrupted run shows nothing after its checkpoint"
  cp -r "$data" "$work/probe-data"
  echo "$CONTINUE_KEYS" >"$work/continue.script"
  play probe "$work/probe-data" --script "$work/continue.script" \
    --frames $((${first%% *} - checkpoint_frame + NEXT_START_FRAMES))
  taken_up=$(lines_after ' ride: start ' 0 "$work/probe.transcript" | head -n 1)
  [ "${first#* }" = "${taken_up#* }" ] ||
    fail "after the checkpoint the ride showed '$first', taken up it showed '${taken_up:-nothing}'"
  offset=$((${taken_up%% *} - ${first%% *}))

  resumed_script "$checkpoint_frame" "$offset" >"$work/resumed.script"
  cp -r "$data" "$work/screen-data"
  on_screen screen "$work/screen-data" --script "$work/resumed.script" --frames $((STOP_FRAME + offset))
  play resumed "$data" --script "$work/resumed.script" || fail "the resumed run ended with $?"
  errors_of resumed && fail "the resumed run logged errors"

  lines_after ' checkpoint: ' 0 "$work/whole.transcript" >"$work/expected"
  lines_after ' ride: start ' "$offset" "$work/resumed.transcript" >"$work/got"
  if ! diff -u "$work/expected" "$work/got" >"$work/diff"; then
    head -n 30 "$work/diff"
    fail "from the checkpoint on the resumed ride showed another run (its frames less $offset)"
  fi
  diff -u "$work/left.screen" "$work/screen.screen" ||
    fail "the first screen after the resume is not the one the player left"
  [ "$(ls "$work/whole-data/SaveGames")" = "$(ls "$data/SaveGames")" ] ||
    fail "the resumed run left the records $(ls "$data/SaveGames"), not $(ls "$work/whole-data/SaveGames")"
  for record in "$work"/whole-data/SaveGames/*; do
    name=${record##*/}
    masked "$record" >"$work/expected.xml"
    masked "$data/SaveGames/$name" >"$work/got.xml"
    diff -u "$work/expected.xml" "$work/got.xml" || fail "$name is not the uninterrupted run's"
  done
}

# The checkpoint the ride record saved in frame $1 holds, as the transcript $2 shows it, else as
# the uninterrupted run shows it (a kill may come between the save and its checkpoint's line);
# "none" for a record without one.
checkpoint_saved_at() {
  awk -v f="$1" '$1 == f && $2 == "checkpoint:" { print $3; found = 1; exit } END { if (!found) print "none" }' \
    "$2" "$work/whole.transcript"
}

# kill_once N FRAME: the Nth kill, at that frame, and the next start on what it left; its
# finding is the one line of kill-N.result, starting with FAIL: when the next start is wrong.
kill_once() {
  i=$1 frame=$2
  data="$work/kill-$i"
  killed="$work/kill-$i.transcript"
  result="$work/kill-$i.result"
  # A headless frame is too short to be found from outside by its number: the transcript comes
  # through a pipe, and the run is killed as the first line of that frame or a later one
  # arrives, so each kill lands a little after something the player saw, a save among them.
  mkfifo "$work/kill-$i.pipe"
  "$roadmoor" --data-dir "$data" --transcript "$work/kill-$i.pipe" --frames "$MOST_FRAMES" --script "$script" noVR \
    </dev/null >/dev/null 2>"$work/kill-$i.err" &
  pid=$!
  exec 3<"$work/kill-$i.pipe"
  : >"$killed"
  while IFS= read -r line <&3; do
    echo "$line" >>"$killed"
    [ "${line%% *}" -ge "$frame" ] && { kill -KILL "$pid"; break; }
  done
  cat <&3 >>"$killed"  # what it wrote before it died was reported
  exec 3<&-
  wait "$pid" 2>/dev/null

  # The last ride record it reported saving; a kill between that frame's other records and
  # its ride record may have left the ride record written but not reported.
  saved=$(grep " save: SaveGames/$RIDE_RECORD\$" "$killed" | tail -n 1 | cut -d' ' -f1)
  expected=none
  [ -n "$saved" ] && expected=$(checkpoint_saved_at "$saved" "$killed")
  also=$expected
  last_frame=$(tail -n 1 "$killed" | cut -d' ' -f1)
  if [ -n "$last_frame" ] && [ "$last_frame" != "$saved" ] &&
    grep -q "^$last_frame save: SaveGames/$RIDE_RECORD\$" "$work/whole.transcript"; then
    also=$(checkpoint_saved_at "$last_frame" "$killed")
  fi

  play "next-$i" "$data" --script "$work/continue.script" --frames "$NEXT_START_FRAMES"
  # The checkpoint of the record it continued, noted before the ride starts (a ride begun
  # afresh may pass the checkpoint again later).
  got=$(awk '$2 == "ride:" { exit } $2 == "checkpoint:" { print $3; exit }' "$work/next-$i.transcript")
  got=${got:-none}
  reported=$expected
  [ "$also" != "$expected" ] && reported="$expected (or $also, whose save it was in)"
  said="kill $i at frame $frame, after '$(tail -n 1 "$killed")': reported $reported, the next start took up $got"
  if errors_of "next-$i" >/dev/null; then
    echo "FAIL: $said, logging $(errors_of "next-$i" | head -n 1)" >"$result"
  elif [ "$got" != "$expected" ] && [ "$got" != "$also" ]; then
    echo "FAIL: $said" >"$result"
  elif [ "$got" != none ] && ! grep -q ' ride: start ' "$work/next-$i.transcript"; then
    echo "FAIL: $said, but never took the ride up" >"$result"
  else
    echo "$said" >"$result"
  fi
}

check_kill() {
  seed=${SEED:-$(date +%s)}
  echo "seed: $seed (SEED=$seed kills at the same frames again)"
  play whole "$work/whole-data" --script "$script" || fail "the uninterrupted run ended with $?"
  end=$(frame_of ' ride: end ' ' ride: start ' "$work/whole.transcript")
  [ -n "$end" ] || end=$(tail -n 1 "$work/whole.transcript" | cut -d' ' -f1)
  echo "$CONTINUE_KEYS" >"$work/continue.script"
  awk -v seed="$seed" -v n="$KILLS" -v end="$end" 'BEGIN { srand(seed); for (i = 0; i < n; i++) print 1 + int(rand() * (end - 1)) }' \
    >"$work/frames"
  i=0
  while read -r frame; do
    i=$((i + 1))
    (kill_once "$i" "$frame") &
    [ $((i % PARALLEL_KILLS)) -eq 0 ] && wait
  done <"$work/frames"
  wait
  i=0
  while [ $i -lt "$KILLS" ]; do
    i=$((i + 1))
    cat "$work/kill-$i.result" 2>/dev/null || echo "FAIL: kill $i found nothing"
  done | tee "$work/results"
  ! grep -q '^FAIL' "$work/results"
}

case $check in
  resume) check_resume ;;
  kill) check_kill || exit 1 ;;
  *) fail "no check '$check'" ;;
esac
echo "ok: $check"
