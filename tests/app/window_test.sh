#!/bin/bash
# The real program in a real window: it opens, takes a click and closes cleanly, and says in one line
# why when it can't start. Run under xvfb-run, with the build folder as its argument.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
log=$scratch/log
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy

fail() {
  echo "FAILED: $1"
  cat "$log"
  exit 1
}

await() {
  for _ in $(seq 600); do
    grep -qE "$1" "$log" && return
    sleep 0.1
  done
  fail "the game never said: $1"
}

refuses() {
  local reason=$1 said
  shift
  said=$(timeout 60 "$@" 2>&1) && fail "no refusal from: $*"
  [[ $said == kolvash:*"$reason"* && $said != *$'\n'* ]] || fail "expected one line on '$reason', got: $said"
}

"$build/kolvash" --data-dir "$scratch/data" --verbose 2>"$log" &
game=$!
await 'scene Splash'

# In a 4:3 window the stage is 0.75 of its size and has margins above and below.
window=$(xdotool search --sync --name Kolvash)
xdotool windowsize --sync "$window" 960 720
xdotool mousemove --window "$window" 780 210 click 1
await 'tap at 400, 200'

refuses 'already running' "$build/kolvash" --data-dir "$scratch/data"
refuses --no-such-flag "$build/kolvash" --no-such-flag
refuses https:// "$build/kolvash" --server http://game.example.com
refuses 'data folder' "$build/kolvash" --data-dir "$log/below a file"
refuses 'no display' env -u DISPLAY "$build/kolvash" --data-dir "$scratch/other"
cp "$build/kolvash" "$scratch/alone"
refuses "$scratch/assets" "$scratch/alone" --data-dir "$scratch/other"

# With no window manager to close the window, the signal stands in: both reach the game as Quit.
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "the game ended with status $status"
