#!/bin/bash
# Installs what is missing, builds the game and starts it, with the stand-in server beside it unless
# --server names another. Arguments go to the game; try --help.
set -euo pipefail
root=$(dirname "$0")

"$root/tools/build.sh" kolvash kolvash-server
for argument; do
  case $argument in --server | --server=* | --ca | --ca=* | --help | -h) exec "$root/build/kolvash" "$@" ;; esac
done

# Apart from the game's folder, so that the cloud save outlives it.
records=${XDG_DATA_HOME:-${HOME:-.}/.local/share}/kolvash-server
# This script becomes the game, and the server ends with it however that ends.
exec {address}< <(exec "$root/build/kolvash-server" --data-dir "$records" --stop-with-parent)
if read -r -t 10 -u "$address" url; then
  set -- --server "$url" --ca "$records/certificate.pem" "$@"
else
  echo "The stand-in server did not start; playing without it." >&2
fi
exec "$root/build/kolvash" "$@" {address}<&-
