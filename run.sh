#!/bin/bash
# Installs what is missing, builds the game and starts it. Arguments go to the game; try --help.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/build.sh" kolvash
exec "$root/build/kolvash" "$@"
