#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Takes the README's pictures: the main window and the Configure dialog, each
# with its title bar (drawn by openbox on a private Xvfb), written as
# main-window.png and configure-dialog.png into the folder named (docs to
# renew the README's own).
#
#   scripts/screenshots.sh FOLDER [path/to/tempovane]     default: build/ui/tempovane
#
# Installs what is missing, asking sudo for that step alone; run as root
# through sudo, it goes on as the user who owns the checkout.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ] || [ -z "$1" ]; then
  echo "usage: $0 FOLDER [path/to/tempovane]   (FOLDER docs renews the README's pictures)" >&2
  exit 2
fi
bash "$repo/scripts/install-deps.sh" screenshots
source "$repo/scripts/as_checkout_owner.sh"
as_checkout_owner "$0" "$@"
out=$1
program=${2:-$repo/build/ui/tempovane}
[ -x "$program" ] || { echo "no program at $program (build it with scripts/build.sh, or pass its path)" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to ten seconds for a command to succeed.
await() {
  for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
  return 1
}

source "$repo/scripts/virtual_display.sh"
start_virtual_display "$work" || exit 1
pids+=("$xvfb_pid")
export XDG_CONFIG_HOME="$work/config" LC_ALL=C.UTF-8
mkdir -p "$XDG_CONFIG_HOME"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=("$!")
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
await wm_ready || { cat "$work/openbox.log" >&2; echo "openbox did not start" >&2; exit 1; }

"$program" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=("$app_pid")

window=""
main_window() { window=$(xdotool search --onlyvisible --classname '^tempovane$' 2>/dev/null | head -n1); [ -n "$window" ]; }
countdown_shown() {
  [[ "$(xprop -id "$window" _NET_WM_ICON_NAME 2>/dev/null)" =~ \"-?[0-9]+\ Days\  ]]
}
await main_window || { cat "$work/app.log" >&2; echo "no main window appeared" >&2; exit 1; }
await countdown_shown || { echo "no countdown was published" >&2; exit 1; }

# Keeps the pointer off the windows so no button is drawn hovered.
xdotool mousemove 1270 790
sleep 0.8
mkdir -p "$out"
# -frame takes the window manager's frame, and so the title bar, as well.
import -silent -frame -window "$window" "$out/main-window.png"

# The "?" button sits in the 19 px column along the client area's right edge.
width=$(xwininfo -id "$window" | awk '/^  Width/ {print $NF}')
xdotool mousemove --window "$window" $((width - 19 + 9)) 9 click 1
dialog=""
configure_shown() { dialog=$(xdotool search --onlyvisible --name '^Configure$' 2>/dev/null | head -n1); [ -n "$dialog" ]; }
await configure_shown || { echo "the Configure dialog did not open" >&2; exit 1; }
xdotool mousemove 1270 790
sleep 0.8
import -silent -frame -window "$dialog" "$out/configure-dialog.png"

kill -TERM "$app_pid"
wait "$app_pid" || true
echo "wrote $out/main-window.png and $out/configure-dialog.png"
