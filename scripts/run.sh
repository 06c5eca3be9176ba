#!/usr/bin/env bash
# Builds Tempovane and runs it. Without a display it starts a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  display=99
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
  export DISPLAY=":$display"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  echo "No display was set: started a virtual X display on $DISPLAY."
  echo "To look at it, take a screenshot from another shell:"
  echo "  DISPLAY=$DISPLAY xwd -root -silent | convert xwd:- tempovane.png"
  echo "Press Ctrl+C to stop."
fi

exec_status=0
build/ui/tempovane || exec_status=$?
exit "$exec_status"
