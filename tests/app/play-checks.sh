#!/bin/sh
# Scripted play of the game, checked from the outside.
#   play-checks.sh ROADMOOR ROOT WORKDIR CHECK
# CHECK is one of:
#   demo_transcript   the demo's transcript is the checked-in one, and the same on a second run
#   demo_transcript_vr  the demo played in VR (a headset reported, no "noVR") gives the
#                     checked-in VR transcript
#   ride1_transcript, ride1_de_transcript, ride1_ar_transcript
#                     Ride1.script from a first start (in English, German, Arabic) gives the
#                     checked-in transcript
#   ride2_transcript  after Ride1.script, Ride2.script on the same data folder gives the
#                     checked-in transcript
#   record_replay     a recording of the scripted demo, played back, gives the same transcript
#                     (but for the notes of the script's uses); a recording killed mid-run
#                     holds every key up to the kill
#   script_errors     each bad script is one error line naming the file and line, exit code 2
#   unknown_option    an unknown option is one error line, exit code 2
set -u
roadmoor=$1 root=$2 work=$3 check=$4
demo="$root/content/Scripts/Demo.script"
rm -rf "$work" && mkdir -p "$work" || exit 1

# Each run starts from a first start: the demo leaves its ride after the checkpoint.
#   play NAME MODE ARGS...   MODE is noVR (flat) or --headset (VR)
play() {
  name=$1 mode=$2; shift 2
  rm -rf "$work/data-$name"
  "$roadmoor" --data-dir "$work/data-$name" "$@" "$mode" </dev/null >"$work/$name.out" 2>"$work/$name.err"
}

fail() { echo "FAIL: $*"; exit 1; }

# A first start in the language given (none: the game's own), then each script in turn on the
# same data folder; the last one's transcript must be the checked-in one.
#   golden EXPECTED LANGUAGE SCRIPT...
golden() {
  expected=$1 language=$2; shift 2
  data="$work/data" && mkdir -p "$data/SaveGames" || exit 1
  [ -z "$language" ] || cp "$root/tests/app/settings-$language.xml" "$data/SaveGames/settings.xml" || exit 1
  for script in "$@"; do
    "$roadmoor" --data-dir "$data" --script "$root/content/Scripts/$script" --transcript "$work/transcript" noVR \
      </dev/null >"$work/out" 2>"$work/err" || fail "$script ended with $?"
  done
  diff -u "$root/tests/app/$expected" "$work/transcript" || fail "the transcript of $script changed"
}

case $check in
  demo_transcript)
    play first noVR --script "$demo" --transcript "$work/first.transcript" || fail "the demo ended with $?"
    diff -u "$root/tests/app/demo.transcript" "$work/first.transcript" || fail "the demo's transcript changed"
    play second noVR --script "$demo" --transcript "$work/second.transcript" || fail "the second run ended with $?"
    cmp "$work/first.transcript" "$work/second.transcript" || fail "two runs gave different transcripts"
    ;;
  demo_transcript_vr)
    play vr --headset --script "$demo" --transcript "$work/vr.transcript" || fail "the demo in VR ended with $?"
    diff -u "$root/tests/app/demo-vr.transcript" "$work/vr.transcript" || fail "the demo's VR transcript changed"
    ;;
  ride1_transcript) golden ride1.transcript "" Ride1.script ;;
  ride1_de_transcript) golden ride1-de.transcript de Ride1.script ;;
  ride1_ar_transcript) golden ride1-ar.transcript ar Ride1.script ;;
  ride2_transcript) golden ride2.transcript "" Ride1.script Ride2.script ;;
  record_replay)
    play recorded noVR --script "$demo" --record "$work/run.script" --transcript "$work/recorded.transcript" ||
      fail "the recorded run ended with $?"
    grep -qv ' down \| up ' "$work/run.script" && fail "a recording holds only key changes"
    play replayed noVR --script "$work/run.script" --transcript "$work/replayed.transcript" ||
      fail "the replay ended with $?"
    # A recording holds a scripted use as the key it pressed, so the replay has no note of it.
    grep -v '^[0-9]* use: ' "$work/recorded.transcript" >"$work/recorded.played"
    diff -u "$work/recorded.played" "$work/replayed.transcript" || fail "the replay played another run"
    # Killed once the first answer is given, the recording already holds every key up to it.
    rm -rf "$work/data-killed"
    "$roadmoor" --data-dir "$work/data-killed" --script "$demo" --record "$work/killed.script" \
      --transcript "$work/killed.transcript" noVR </dev/null >/dev/null 2>&1 &
    pid=$!
    while kill -0 $pid 2>/dev/null && ! grep -q ' select: ' "$work/killed.transcript" 2>/dev/null; do sleep 0.05; done
    kill -KILL $pid 2>/dev/null
    wait $pid 2>/dev/null
    sed -n "1,/^1650 /p" "$work/run.script" >"$work/run.head"
    head -n "$(wc -l <"$work/run.head")" "$work/killed.script" | cmp -s - "$work/run.head" ||
      fail "the killed run's recording lost keys"
    ;;
  script_errors)
    printf '0 press Return\n12 press Enter\n' >"$work/unknown-key.script"
    printf '40 press Return\n# later\n39 press Escape\n' >"$work/backwards.script"
    printf '10 choose 0\n' >"$work/bad-number.script"
    printf '# nothing to play\n\n' >"$work/empty.script"
    while IFS='|' read -r name expected; do
      "$roadmoor" --data-dir "$work/data-errors" --script "$work/$name" noVR </dev/null >/dev/null 2>"$work/$name.err"
      code=$?
      [ $code -eq 2 ] || fail "$name: exit code $code, not 2"
      [ "$(wc -l <"$work/$name.err")" -eq 1 ] || fail "$name: not one line: $(cat "$work/$name.err")"
      grep -qF "$expected" "$work/$name.err" || fail "$name: '$(cat "$work/$name.err")' does not say '$expected'"
    done <<LIST
unknown-key.script|$work/unknown-key.script:2: unknown key 'Enter'
backwards.script|$work/backwards.script:3: frame 39 comes after frame 40
bad-number.script|$work/bad-number.script:1: '0' is not an answer number
missing.script|$work/missing.script: cannot be read
empty.script|$work/empty.script: no input in the file
LIST
    ;;
  unknown_option)
    "$roadmoor" --data-dir "$work/data" --frame 3 noVR </dev/null >/dev/null 2>"$work/err"
    code=$?
    [ $code -eq 2 ] || fail "exit code $code, not 2"
    [ "$(cat "$work/err")" = "roadmoor: unknown option '--frame'" ] || fail "said '$(cat "$work/err")'"
    ;;
  *)
    fail "no check '$check'"
    ;;
esac
echo "ok: $check"
