# Shared by the end-to-end tests: a virtual X display, a private settings
# folder, and small readers of what the desktop sees.
set -euo pipefail

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# Polls a condition for up to five seconds.
wait_until() { # command...
  for _ in $(seq 50); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

check_eq() { # what expected actual
  if [ "$2" == "$3" ]; then echo "ok: $1"; else fail "$1: expected '$2', got '$3'"; fi
}
check_match() { # what regex actual
  if [[ "$3" =~ $2 ]]; then echo "ok: $1"; else fail "$1: '$3' does not match '$2'"; fi
}

work=$(mktemp -d)
app_pid=""
xvfb_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/virtual_display.sh"
start_display() {
  start_virtual_display "$work" || exit 1
}

export XDG_CONFIG_HOME="$work/config"
hive="$XDG_CONFIG_HOME/tempovane/registry.reg"

# Starts the program and waits for its main window (sets $window) and for
# the first countdown, unless told to wait for the window alone.
start_app() {
  "$program" >"$work/app.log" 2>&1 &
  app_pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --classname '^tempovane$' 2>/dev/null | sort -n | head -n1 || true)
    if [ -n "$window" ]; then
      [ "${1:-}" == "window" ] && break
      [[ "$(icon_name)" =~ Days ]] && break
    fi
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no window appeared" >&2; cat "$work/app.log" >&2; exit 1; }
}
start_app_waiting_for_window() { start_app window; sleep 0.5; }

# Asks the program to close the way a session does, and waits for it to end.
stop_app() {
  kill -TERM "$app_pid"
  wait "$app_pid" || true
  app_pid=""
}

property() { # name
  xprop -id "$window" "$1" 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'
}
window_name() { property _NET_WM_NAME; }
icon_name() { property _NET_WM_ICON_NAME; }
icon_name_is_not() { [ "$(icon_name)" != "$1" ]; }
geometry() { # "left top width height" of the window on the screen
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}'
}

finish() {
  if [ "$failures" -gt 0 ]; then echo "$failures check(s) failed"; exit 1; fi
  echo "all checks passed"
}

# Clicks "?", the top button of the column at the right edge (outer width
# - 19 - 5), and waits for the Configure dialog; sets $dialog. A click that
# arrives while the window manager is still busy with the window is lost, so
# it clicks again after a while.
configure_dialog() { xdotool search --onlyvisible --name '^Configure$' 2>/dev/null | head -n1 || true; }
dialog_is_up() { dialog=$(configure_dialog); [ -n "$dialog" ]; }
open_configure() {
  local width
  for _ in 1 2 3; do
    read -r _ _ width _ <<<"$(geometry)"
    xdotool mousemove --window "$window" $((width - 24 + 9)) 9 click 1
    wait_until dialog_is_up && return 0
  done
  return 1
}

# Writes a hive whose settings section holds the given value lines.
write_settings() { # line...
  mkdir -p "$(dirname "$hive")"
  {
    printf 'Windows Registry Editor Version 5.00\n\n'
    printf '[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\\data]\n'
    printf '%s\n' "$@"
  } >"$hive"
}

outer_width() { geometry | cut -d' ' -f3; }

# Windows of the program on the screen besides the main window (error boxes, dialogs).
other_windows() {
  xdotool search --onlyvisible --classname '^tempovane$' 2>/dev/null | grep -vx "$window" || true
}
wait_for_other_window() {
  for _ in $(seq 50); do
    [ -n "$(other_windows)" ] && return 0
    sleep 0.1
  done
  return 1
}

# The colour of one pixel of the window, as rrggbb.
pixel() { # x y
  xwd -silent -id "$window" | convert xwd:- -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | head -n1
}

kill_app() {
  kill -KILL "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

# A window manager on the display, for what only a window manager does:
# frames, stacking bands, minimising.
wm_pid=""
start_window_manager() {
  openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "the window manager did not start" >&2
  exit 1
}
stop_window_manager() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  wm_pid=""
}
net_wm_state() { xprop -id "$window" _NET_WM_STATE 2>/dev/null; }
