#!/bin/bash
# The real program in a real window: it opens, its buttons work, it closes cleanly, and it says in one line
# why when it can't start. Run under xvfb-run, with the build folder as its argument.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
log=$scratch/log
game=
peer=
other=
manager=
trap '[[ -z $game ]] || kill -KILL "$game"; [[ -z $other ]] || kill -KILL "$other"; [[ -z $manager ]] || kill "$manager"
  [[ -z $peer ]] || kill "$peer"; rm -rf "$scratch"' EXIT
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

# With a folder of its own for the saves, and further flags for the game.
launch() {
  : >"$log"
  "$build/kolvash" --data-dir "${1:-$scratch/data}" --verbose "${@:2}" 2>>"$log" &
  game=$!
  await 'Main takes taps'
  window=$(xdotool search --sync --name Kolvash)
  xdotool windowsize --sync "$window" 960 720
}

ends_cleanly() {
  timeout 60 tail --pid="$game" -f /dev/null || fail "the game goes on after $1"
  local status=0
  wait "$game" || status=$?
  game=
  ((status == 0)) || fail "the game ended with status $status after $1"
}

# Clicks a point of the stage once the pointer finds the button there.
click_at() {
  # In a 4:3 window the stage is 0.75 of its size and has margins above and below.
  xdotool mousemove --window "$window" $((480 + $2 * 3 / 4)) $((360 - $3 * 3 / 4))
  await "pointer on .*$1\$"
  xdotool click 1
}

# Clicks a button of the main scene. The driver, given the commands that lead to the button, tells where it
# lies on the stage; those in `before` run ahead of the start. A panel that has popped up lies where the
# window shows it only once the driver has drawn a frame.
before=()
click() {
  local button=$1 x y
  shift
  read -r x y < <(printf '%s\n' "${before[@]}" start 'wait 2' "$@" "shot $scratch/seen.png" look |
    "$build/kolvash-drive" |
    sed -nE "s|.*$button\",\"x\":(-?[0-9]+)[.0-9]*,\"y\":(-?[0-9]+).*|\1 \2|p") ||
    fail "the driver finds no $button"
  click_at "$button" "$x" "$y"
}

launch
id_file=$XDG_CONFIG_HOME/kolvash/device-id
[[ $(stat -c %a "$id_file") == 600 ]] || fail "other users can read the device identifier"
grep -q "Uniq: $(cat "$id_file")02" "$log" || fail "the verbose log does not name the device"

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

# A window made far larger than the screen comes back within it, and draws no more than that: at these sizes
# the graphics driver took gigabytes, and then crashed. Made so again and again, the window now and then grows
# just as a frame begins, between the game's look at its size and the driver's.
peak() { sed -nE 's/^VmHWM:\s+([0-9]+) kB/\1/p' "/proc/$game/status"; }
grown_again_and_again() {
  local rounds=$1 first round side width height
  first=$(peak)
  for round in $(seq "$rounds"); do
    for side in 23200 32767; do
      xdotool windowsize "$window" "$side" "$side"
      sleep 0.05
      kill -0 "$game" 2>/dev/null || fail "the game ended in a window of $side pixels a side, in round $round"
    done
  done
  sleep 2
  read -r width height < <(xdotool getwindowgeometry "$window" |
    sed -nE 's/.*Geometry: ([0-9]+)x([0-9]+).*/\1 \2/p')
  ((width <= 1280 && height <= 800)) || fail "the window stays at ${width}x$height, beyond the screen"
  (($(peak) - first < 300 * 1024)) || fail "the game's peak memory rose from $first kB to $(peak) kB"
  xdotool windowsize --sync "$window" 960 720
}
launch
grown_again_and_again 120
click btnExit
click panelExit/body/exit 'tap btnExit' 'wait 1'
ends_cleanly 'a click on its exit button in a window that had grown too large'

# Opens the first level in a game on a data folder of its own, for a player who has seen every help.
open_level() {
  printf '%s\n' "${before[@]}" | "$build/kolvash-drive" --data-dir "$1" >/dev/null
  launch "$1"
  click btnPlay
  click level1 'tap btnPlay' 'wait 3'
  click btnStart 'tap btnPlay' 'wait 3' 'tap level1' 'wait 2'
  click btnNext 'tap btnPlay' 'wait 3' 'tap level1' 'wait 2' 'tap btnStart' 'wait 8'
  click btnPlay 'tap btnPlay' 'wait 3' 'tap level1' 'wait 2' 'tap btnStart' 'wait 8' 'tap btnNext' 'wait 8'
  await 'scene Hypermarket'
  sleep 3
}

# Another game opens its window over the level, and closes it. Each program takes the focus as its window opens.
another_window() {
  "$build/kolvash" --data-dir "$scratch/another" --verbose 2>"$scratch/another.log" &
  other=$!
  for _ in $(seq 600); do grep -q 'Main takes taps' "$scratch/another.log" && break; sleep 0.1; done
  kill -TERM "$other"
  wait "$other" || fail "the other game ended with status $?"
  other=
}

before=()
for seen in isSeenCoreHelpHyper1 isSeenCoreHelpHyper2 isSeenCoreHelpMive isSeenCoreHelpBotiq isSeenCoreHelpShokolat \
  isSeenCoreHelpShagerdSari isSeenCoreHelpTahvilAuto isSeenCoreHelpAnam2X isSeenCleanHelp isSeenFullShelfHelp \
  isSeenTrashHelp helpPowerUps helpAbnabat cancelInvite comment; do
  before+=("set $seen 1")
done
before+=('set helpShagerdSari 4' 'set helpTahvilAuto 4' 'set helpAnam2X 4' 'set help 10')

# Where no window manager runs, the player can't turn to another window, so a window that took the focus from
# the level is no player leaving it: the level goes on, with its pause button in reach.
open_level "$scratch/level"
another_window
: >"$log"
xdotool mousemove --window "$window" $((480 - 592 * 3 / 4)) $((360 - 312 * 3 / 4))
await 'pointer on .*btnPause$'
# But a level whose window goes out of sight pauses, and shows its pause panel when the window is back.
xdotool windowunmap --sync "$window"
sleep 5
xdotool windowmap --sync "$window"
# The resume button of the pause panel, which the driver would reach only by pausing.
click_at btnResume 0 -30
kill -TERM "$game"
ends_cleanly 'a request to close in a paused level'

"$build/kolvash-window-manager" >"$scratch/manager" &
manager=$!
for _ in $(seq 100); do [[ -s $scratch/manager ]] && break; sleep 0.1; done
[[ $(cat "$scratch/manager") == managing ]] || fail "the window manager did not start"

# Where a window manager runs, the window's size hints keep it within the screen, so the game never holds the
# display to itself: stopped at any moment, as by a debugger or Ctrl-Z, it leaves every other program, the
# manager too, to go on.
launch "$scratch/stopped"
RANDOM=29
started=$SECONDS
for stop in $(seq 400); do
  ((SECONDS - started < 90)) || break
  sleep "$(printf '0.%03d' $((RANDOM % 40)))"
  kill -STOP "$game"
  if ! timeout 3 xdotool getwindowgeometry "$window" >/dev/null; then
    kill -CONT "$game"
    fail "another program got no answer from the display while the game was stopped, at stop $stop"
  fi
  kill -CONT "$game"
done
# The manager itself keeps the window within the screen, with the game stopped.
kill -STOP "$game"
xdotool windowsize "$window" 32767 32767
for _ in $(seq 20); do
  geometry=$(timeout 3 xdotool getwindowgeometry "$window" | sed -nE 's/.*Geometry: ([0-9x]+).*/\1/p') || true
  [[ $geometry == 1280x800 ]] && break
  sleep 0.1
done
kill -CONT "$game"
[[ $geometry == 1280x800 ]] || fail "the window manager let the window grow to $geometry"
grown_again_and_again 30
kill -TERM "$game"
ends_cleanly 'a request to close after its stops'

# There the same window taking the focus is the player turning to it: the level pauses.
open_level "$scratch/managed"
another_window
click_at btnResume 0 -30
kill -TERM "$game"
ends_cleanly 'a request to close in a level paused by turning to another window'
kill "$manager"
wait "$manager" || true
manager=
before=()

# Told to end while a gift code's answer is on its way, the game waits for it, and the next start pays the
# gift once. Each answer of this server takes four seconds.
mkdir "$scratch/peer"
printf '%s' '{"latest": {"code": 1, "name": "1.0", "forced": false},
  "giftCodes": {"1404": [{"category": -4, "amount": 50, "reason": "خوش آمدی"}]}}' >"$scratch/peer/offers.json"
"$build/kolvash-slow-peer" "$scratch/peer" "$scratch/peer/offers.json" 4 >"$scratch/peer/url" &
peer=$!
for _ in $(seq 100); do [[ -s $scratch/peer/url ]] && break; sleep 0.1; done
gifts=$scratch/gifts
served=(--server "$(cat "$scratch/peer/url")" --ca "$scratch/peer/certificate.pem")
launch "$gifts" "${served[@]}"
click btnSettings
click btnGiftCode 'tap btnSettings' 'wait 1'
for key in 1 4 0 4; do click "key$key" 'tap btnSettings' 'wait 1' 'tap btnGiftCode' 'wait 1'; done
click btnDial 'tap btnSettings' 'wait 1' 'tap btnGiftCode' 'wait 1'
sleep 1.5
kill -TERM "$game"
told=$SECONDS
ends_cleanly 'a request to close while a gift was on its way'
((SECONDS - told >= 2)) || fail "the game did not wait for the gift's answer"
launch "$gifts" "${served[@]}"
before=('set grantedGifts "[[-4,50,\"x\"]]"')
click btnCollect
sleep 1
kill -TERM "$game"
ends_cleanly 'a request to close after the gift was collected'
paid=$(printf '%s\n' 'get gem' 'get grantedGifts' | "$build/kolvash-drive" --data-dir "$gifts")
[[ $paid == *'"value":130}'*'"value":null}' ]] || fail "the gift was not paid exactly once: $paid"
