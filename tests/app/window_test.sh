#!/bin/bash
# The real program in a real window: it opens, its buttons work, it closes cleanly, and it says in one line
# why when it can't start. Run under xvfb-run, with the build folder as its argument.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
log=$scratch/log
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy
# The device identifier is kept here, and never in the user's own configuration.
export XDG_CONFIG_HOME=$scratch/config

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

launch() {
  : >"$log"
  "$build/kolvash" --data-dir "$scratch/data" --verbose 2>>"$log" &
  game=$!
  await 'Main takes taps'
}

ends_cleanly() {
  timeout 60 tail --pid="$game" -f /dev/null || fail "the game goes on after $1"
  local status=0
  wait "$game" || status=$?
  game=
  ((status == 0)) || fail "the game ended with status $status after $1"
}

# Clicks a button of the main scene, once the pointer finds it there. The driver, given the commands
# that lead to the button, tells where it lies on the stage.
click() {
  local button=$1 x y
  shift
  read -r x y < <(printf '%s\n' start 'wait 2' "$@" look | "$build/kolvash-drive" |
    sed -nE "s|.*$button\",\"x\":(-?[0-9]+)[.0-9]*,\"y\":(-?[0-9]+).*|\1 \2|p") ||
    fail "the driver finds no $button"
  # In a 4:3 window the stage is 0.75 of its size and has margins above and below.
  xdotool mousemove --window "$window" $((480 + x * 3 / 4)) $((360 - y * 3 / 4))
  await "pointer on .*$button\$"
  xdotool click 1
}

launch
window=$(xdotool search --sync --name Kolvash)
id_file=$XDG_CONFIG_HOME/kolvash/device-id
[[ $(stat -c %a "$id_file") == 600 ]] || fail "other users can read the device identifier"
grep -q "Uniq: $(cat "$id_file")02" "$log" || fail "the verbose log does not name the device"
xdotool windowsize --sync "$window" 960 720

refuses 'already running' "$build/kolvash" --data-dir "$scratch/data"
refuses --no-such-flag "$build/kolvash" --no-such-flag
refuses https:// "$build/kolvash" --server http://game.example.com
refuses 'data folder' "$build/kolvash" --data-dir "$log/below a file"
refuses 'no display' env -u DISPLAY "$build/kolvash" --data-dir "$scratch/other"
cp "$build/kolvash" "$scratch/alone"
refuses "$scratch/assets" "$scratch/alone" --data-dir "$scratch/other"

click btnExit
click panelExit/body/exit 'tap btnExit' 'wait 1'
ends_cleanly 'a click on its exit button'

# With no window manager to close the window, the signal stands in: both reach the game as Quit.
launch
kill -TERM "$game"
ends_cleanly 'a request to close'
