#!/usr/bin/env bash
# Builds the program (its tests are left for scripts/test.sh) and runs it.
# Without a display it starts a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh tempovane
exec bash scripts/run_with_display.sh build/ui/tempovane
