# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT

# Shared by the end-to-end tests: a virtual X display, a private settings
# folder, and small readers of what the desktop sees.
set -euo pipefail

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# Polls a condition for up to ten seconds.
wait_until() { # command...
  for _ in $(seq 100); do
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
  # A window manager may write its own settings into the folder as it ends.
  stop_window_manager
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  # KEEP_WORK=1 keeps the folder (logs, recordings) to look into a failure.
  [ -n "${KEEP_WORK:-}" ] && echo "kept $work" || rm -rf "$work" || true
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/virtual_display.sh"
start_display() {
  start_virtual_display "$work" || exit 1
}

export XDG_CONFIG_HOME="$work/config"
# No sound reaches the machine's own speakers: the program's event sounds go
# to a sound server that is not there, unless a test starts its own.
export CANBERRA_DRIVER=pulse PULSE_SERVER="unix:$work/no-sound-server"
hive="$XDG_CONFIG_HOME/tempovane/registry.reg"

# Starts the program, with the options in app_args, and returns at once,
# with SIGINT handled as a terminal's program has it (a script's background
# job has it ignored).
app_args=()
launch_app() {
  env --default-signal=INT "$program" "${app_args[@]}" >"$work/app.log" 2>&1 &
  app_pid=$!
}

# Starts the program and waits for its main window (sets $window, and
# $first_geometry to the window's geometry when it was first seen on the
# screen) and for the first countdown, unless told to wait for the window
# alone, or for a window that may start minimised ("any", which finds it
# unmapped as well).
start_app() {
  launch_app
  window=""
  local visible=--onlyvisible
  [ "${1:-}" == "any" ] && visible=""
  for _ in $(seq 100); do
    window=$(xdotool search $visible --classname '^tempovane$' 2>/dev/null | sort -n | head -n1 || true)
    if [ -n "$window" ]; then
      [ -n "$visible" ] && first_geometry=$(geometry)
      [ "${1:-}" == "window" ] && break
      [[ "$(icon_name)" =~ Days ]] && break
    fi
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no window appeared" >&2; cat "$work/app.log" >&2; exit 1; }
}
# For a program whose loading may fail: waits for the window and for the
# program to have been through its first tick (its icon name is set then,
# whether or not the countdown could start).
start_app_waiting_for_window() {
  start_app window
  wait_until icon_name_is_set || fail "the program never went through its start"
}
icon_name_is_set() { [ -n "$(icon_name)" ]; }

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
geometry_of() { # window -> "left top width height" of its client area on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}'
}
geometry() { geometry_of "$window"; }

# Window managers this machine lacks: their runs are left out, and a script
# that left any out reports itself skipped, never passed.
skipped_wms=()
have_wm() { # window manager
  wm_installed "$1" && return 0
  echo "SKIP: $1 is not installed (scripts/install-deps.sh test installs it)"
  skipped_wms+=("$1")
  return 1
}
finish() {
  if [ "$failures" -gt 0 ]; then echo "$failures check(s) failed"; exit 1; fi
  if [ ${#skipped_wms[@]} -gt 0 ]; then
    echo "all checks that ran passed; skipped under ${skipped_wms[*]}, which this machine lacks"
    exit 77
  fi
  echo "all checks passed"
}

# Clicks "?", the top button of the column along the client area's right
# edge (19 px wide), and waits for the Configure dialog; sets $dialog. A click that
# arrives while the window manager is still busy with the window is lost, so
# it clicks again after a while.
configure_dialog() { xdotool search --onlyvisible --name '^Configure$' 2>/dev/null | head -n1 || true; }
dialog_is_up() { dialog=$(configure_dialog); [ -n "$dialog" ]; }
open_configure() {
  local width
  for _ in 1 2 3; do
    read -r _ _ width _ <<<"$(geometry)"
    xdotool mousemove --window "$window" $((width - 19 + 9)) 9 click 1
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

client_width() { geometry | cut -d' ' -f3; }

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
# frames, stacking bands, minimising. Openbox by default; Xfwm4, which wants
# a D-Bus session of its own; Fluxbox, with its toolbar along the bottom and
# a style that leaves the background alone; i3, which floats the window
# and publishes no frame extents; KWin; or Mutter.
wm_pid=""
wm_name() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'
}
# Starts a window manager and returns at once, as a session's autostart
# does; "replace" makes it take the screen from the one running.
launch_window_manager() { # [openbox|xfwm4|fluxbox|i3|kwin|mutter] [replace]
  local which=${1:-openbox} replace=()
  if [ "${2:-}" == replace ]; then replace=(--replace); fi
  case "$which" in
    openbox)
      openbox --sm-disable "${replace[@]}" >"$work/wm.log" 2>&1 &
      wm_pid=$! ;;
    xfwm4)
      rm -f "$work/wm.pid"
      NO_AT_BRIDGE=1 dbus-run-session -- sh -c 'echo $$ >"$1"; shift; exec xfwm4 --compositor=off --sm-client-disable "$@"' \
        sh "$work/wm.pid" "${replace[@]}" >"$work/wm.log" 2>&1 &
      wait_until test -s "$work/wm.pid" || { echo "xfwm4 did not start" >&2; cat "$work/wm.log" >&2; exit 1; }
      wm_pid=$(cat "$work/wm.pid") ;;
    fluxbox)
      mkdir -p "$work/fluxbox"
      echo 'background: none' >"$work/fluxbox/overlay"
      printf '%s\n' 'session.configVersion: 13' 'session.styleFile: /usr/share/fluxbox/styles/BlueFlux' \
        "session.styleOverlay: $work/fluxbox/overlay" >"$work/fluxbox/init"
      fluxbox -rc "$work/fluxbox/init" >"$work/wm.log" 2>&1 &
      wm_pid=$! ;;
    i3)
      printf '%s\n' '# i3 config file (v4)' 'font pango:DejaVu Sans 8' >"$work/i3.config"
      i3 -c "$work/i3.config" "${replace[@]}" >"$work/wm.log" 2>&1 &
      wm_pid=$! ;;
    kwin | mutter)
      # KDE's and GNOME's, each on a D-Bus session of its own, with its
      # settings and runtime files in folders of its own and, for KWin, no
      # compositing (the server has no graphics card to do it with).
      local command=(kwin_x11)
      [ "$which" == mutter ] && command=(mutter --x11 --sm-disable)
      rm -f "$work/wm.pid"
      mkdir -p "$work/wm-config" "$work/wm-runtime"
      chmod 700 "$work/wm-runtime"
      XDG_CONFIG_HOME="$work/wm-config" XDG_RUNTIME_DIR="$work/wm-runtime" KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb \
        NO_AT_BRIDGE=1 dbus-run-session -- sh -c 'echo $$ >"$1"; shift; exec env -u KDE_FULL_SESSION -u KDE_SESSION_VERSION "$@"' \
        sh "$work/wm.pid" "${command[@]}" "${replace[@]}" >"$work/wm.log" 2>&1 &
      wait_until test -s "$work/wm.pid" || { echo "$which did not start" >&2; cat "$work/wm.log" >&2; exit 1; }
      wm_pid=$(cat "$work/wm.pid") ;;
    *) echo "no such window manager: $which" >&2; exit 1 ;;
  esac
}
wm_announced_name() { # openbox|xfwm4|fluxbox|i3|kwin|mutter
  case "$1" in
    openbox) echo Openbox ;; xfwm4) echo Xfwm4 ;; fluxbox) echo Fluxbox ;; i3) echo i3 ;; kwin) echo KWin ;;
    mutter) echo Mutter ;;
  esac
}
# Whether a window manager can run here: KWin and Mutter are large and may be
# left out of a machine; their runs are then skipped, with the reason.
wm_installed() { # openbox|xfwm4|fluxbox|i3|kwin|mutter
  case "$1" in kwin) command -v kwin_x11 >/dev/null ;; *) command -v "$1" >/dev/null ;; esac
}
wm_running() { # name as the window manager gives it
  [ "$(wm_name)" == "$1" ]
}
# Starts a window manager and waits until it has taken the screen.
start_window_manager() { # [openbox|xfwm4|fluxbox|i3|kwin|mutter] [replace]
  local which=${1:-openbox} expected
  expected=$(wm_announced_name "$which")
  launch_window_manager "$@"
  wait_until wm_running "$expected" && return 0
  echo "the window manager did not start" >&2
  cat "$work/wm.log" >&2
  exit 1
}
# Fluxbox ignores SIGTERM while it starts, and stays when its display goes.
stop_window_manager() {
  if [ -n "${wm_pid:-}" ]; then
    kill "$wm_pid" 2>/dev/null || true
    wait_until eval '! kill -0 "$wm_pid" 2>/dev/null' || kill -KILL "$wm_pid" 2>/dev/null || true
  fi
  wm_pid=""
}
# The frame the window manager drew around a window: "left right top bottom",
# all 0 while it has none.
frame_extents_of() { # window -> "left right top bottom"
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
  echo "${extents:-0 0 0 0}"
}
# The outer frame of a window on the screen: "left top width height"; where
# the window manager publishes no extents, its ancestor just below the root.
outer_frame() { # window
  local x y w h left right top bottom
  read -r left right top bottom <<<"$(frame_extents_of "$1")"
  if [ "$left $right $top $bottom" == "0 0 0 0" ]; then
    read -r x y w h <<<"$(geometry_of "$(top_level_of "$1")")"
    echo "$x $y $w $h"
    return
  fi
  read -r x y w h <<<"$(geometry_of "$1")"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
# Whether the outer frame is centred on the 1280 x 800 screen, to a pixel
# or to as many as given.
centred_on_screen() { # window [pixels]
  local x y w h dx dy off=${2:-1}
  read -r x y w h <<<"$(outer_frame "$1")"
  dx=$((2 * x + w - 1280)); dy=$((2 * y + h - 800))
  [ "${dx#-}" -le $((2 * off)) ] && [ "${dy#-}" -le $((2 * off)) ]
}
# The ancestor of a window just below the root: its frame, or the window
# itself while nothing has framed it. (xwininfo waits for a click when it
# is given no window.)
top_level_of() { # window
  local w=$1 info parent
  for _ in $(seq 10); do
    [[ "$w" =~ ^(0x0*[1-9a-f][0-9a-f]*|[1-9][0-9]*)$ ]] || break
    info=$(xwininfo -children -id "$w" 2>/dev/null) || break
    [[ "$info" =~ Parent\ window\ id:\ (0x[0-9a-f]+)\ ?(\(the\ root\ window\))? ]] || break
    parent=${BASH_REMATCH[1]}
    [ -z "${BASH_REMATCH[2]}" ] && [[ "$parent" =~ ^0x0*[1-9a-f] ]] || break
    w=$parent
  done
  echo "$w"
}
# A notification server, dunst, on the session bus (the test's own, from
# dbus-run-session), with the settings file given or its default ones; sets
# $dunst_pid. Exits 77 where dunst does not start here.
dunst_pid=""
start_notification_server() { # [dunstrc]
  local config=()
  [ -n "${1:-}" ] && config=(-config "$1")
  dunst "${config[@]}" >"$work/dunst.log" 2>&1 &
  dunst_pid=$!
  if ! wait_until notification_service_up; then
    echo "SKIP: dunst did not start here:"
    cat "$work/dunst.log"
    exit 77
  fi
}
# Asked before dunst holds its name, the bus would start a copy of its own,
# without the display.
notification_service_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications | grep -q 'boolean true'
}

net_wm_state() { xprop -id "$window" _NET_WM_STATE 2>/dev/null; }
