#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Runs a program on the current display, or, when there is none, on a virtual
# X display (Xvfb) started for it and ended after it.
#
#   scripts/run_with_display.sh PROGRAM [ARGUMENT...]
#
# Ctrl+C goes to the program alone: it closes the ordinary way (the clock
# saves its placement) and only then is the virtual display ended. The
# display runs in a session of its own so that the terminal's interrupt does
# not reach it and pull the screen from under the program.
set -euo pipefail

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  work=$(mktemp -d)
  source "$(dirname "$0")/virtual_display.sh"
  start_virtual_display "$work"
  end_display() {
    kill "$xvfb_pid" 2>/dev/null || true
    # The server is not this shell's child (it runs in a session of its
    # own), so it is watched rather than waited for.
    for _ in $(seq 50); do kill -0 "$xvfb_pid" 2>/dev/null || break; sleep 0.1; done
    rm -rf "$work"
  }
  trap end_display EXIT
  echo "No display was set: started a virtual X display on $DISPLAY."
  echo "To look at it, take a screenshot from another shell:"
  echo "  DISPLAY=$DISPLAY xwd -root -silent | xwdtopnm -quiet | pnmtopng >${TMPDIR:-/tmp}/tempovane.png"
  echo "Press Ctrl+C to stop."
fi

"$@"
