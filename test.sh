#!/bin/bash
# Installs what is missing, builds everything and runs the tests. Arguments go to CTest.
set -euo pipefail
cd "$(dirname "$0")"

tools/build.sh
rm -f build/campaign.txt
ctest --preset default --parallel "$(nproc)" "$@"
# CTest shows nothing of a test that passes.
if [ -f build/campaign.txt ]; then cat build/campaign.txt; fi
