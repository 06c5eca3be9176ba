#!/usr/bin/env bash
# Builds Tempovane and runs it. Without a display it starts a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  work=$(mktemp -d)
  source scripts/virtual_display.sh
  start_virtual_display "$work"
  trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
  echo "No display was set: started a virtual X display on $DISPLAY."
  echo "To look at it, take a screenshot from another shell:"
  echo "  DISPLAY=$DISPLAY xwd -root -silent | convert xwd:- tempovane.png"
  echo "Press Ctrl+C to stop."
fi

build/ui/tempovane
