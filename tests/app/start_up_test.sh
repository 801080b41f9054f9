#!/bin/bash
# The real program starts whatever the configuration folder is, keeps the device identifier that its saves
# knew, and gives two first starts at once one identifier. Run under xvfb-run, with the build folder as its
# argument.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
games=()
cleanup() {
  for game in "${games[@]}"; do kill -KILL "$game" 2>/dev/null || true; done
  chattr -i "$scratch/read-only" 2>/dev/null || true
  chmod -R u+w "$scratch"
  rm -rf "$scratch"
}
trap cleanup EXIT
unset WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy

fail() {
  echo "FAILED: $1"
  for log in "$scratch"/*.log; do
    echo "--- $log"
    cat "$log"
  done
  exit 1
}

# Starts a game on the data folder $scratch/$1, with the configuration folder $2, logging to $scratch/$1.log.
launch() {
  : >"$scratch/$1.log"
  XDG_CONFIG_HOME=$2 "$build/kolvash" --data-dir "$scratch/$1" --verbose 2>>"$scratch/$1.log" &
  games+=($!)
}

await() {
  for _ in $(seq 600); do
    grep -qE "$2" "$scratch/$1.log" && return
    sleep 0.1
  done
  fail "the game on $1 never said: $2"
}

# Asks every game to close, and expects each to end well.
close_all() {
  for game in "${games[@]}"; do kill -TERM "$game"; done
  for game in "${games[@]}"; do
    local status=0
    timeout 60 tail --pid="$game" -f /dev/null || fail "a game goes on after a request to close"
    wait "$game" || status=$?
    ((status == 0)) || fail "a game ended with status $status"
  done
  games=()
}

# The game names the identifier that it keeps in the file.
names() {
  local id
  id=$(cat "$2") || fail "there is no $2"
  [[ $id =~ ^[0-9a-f]{32}$ ]] || fail "$2 holds no identifier: $id"
  grep -q "Uniq: ${id}02" "$scratch/$1.log" || fail "the game on $1 does not go by $2"
}

: >"$scratch/a file"
ln -s "$scratch/nowhere" "$scratch/a dangling link"
mkdir "$scratch/read-only"
chmod 555 "$scratch/read-only"
# Permissions don't hold back the superuser.
((EUID != 0)) || chattr +i "$scratch/read-only"

row=0
for config in "$scratch/a file" /dev/null "$scratch/read-only" "$scratch/a dangling link"; do
  row=$((row + 1))
  launch "odd-$row" "$config"
  await "odd-$row" 'Main takes taps'
  grep -qF "the device identifier can't be kept in $config/kolvash" "$scratch/odd-$row.log" ||
    fail "the log does not say why the identifier is not in $config"
  names "odd-$row" "$scratch/odd-$row/device-id"
done
close_all
[[ ! -e $scratch/nowhere ]] || fail "a folder was made at the end of a dangling link"
[[ -z $(ls -A "$scratch/read-only") ]] || fail "something was written into the read-only folder"

launch first "$scratch/fresh"
launch second "$scratch/fresh"
await first 'Main takes taps'
await second 'Main takes taps'
names first "$scratch/fresh/kolvash/device-id"
names second "$scratch/fresh/kolvash/device-id"
close_all

# Saves of an earlier version kept the identifier with "02" after it, and nowhere else.
earlier=0123456789abcdef0123456789abcdef
printf 'set deviceUniqueIdentifier "%s02"\n' "$earlier" | "$build/kolvash-drive" --data-dir "$scratch/earlier" >/dev/null
launch earlier "$scratch/lost"
await earlier 'Main takes taps'
names earlier "$scratch/lost/kolvash/device-id"
[[ $(cat "$scratch/lost/kolvash/device-id") == "$earlier" ]] || fail "the identifier from before is not kept"
close_all
