#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# The program as a screen reader and a keyboard-only user meet it: its
# accessible tree read through AT-SPI on a private session bus, and its keys,
# with no window manager and under Openbox, Xfwm4, KWin and Mutter; and its
# countdown dialog. Skipped (77) where the
# accessibility bus cannot be reached.
program=$1
here=$(cd "$(dirname "$0")" && pwd)

# A private session bus, on which the accessibility bus starts on demand,
# with its socket in a runtime folder of its own: without one it is
# ~/.cache/at-spi/bus, which any other run on the machine takes over.
if [ -z "${TEMPOVANE_PRIVATE_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "SKIP: no dbus-run-session"; exit 77; }
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  TEMPOVANE_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
  status=$?
  rm -rf "$XDG_RUNTIME_DIR"
  exit "$status"
fi

# The system's Python, for which the AT-SPI bindings are installed.
python=/usr/bin/python3
[ -x "$python" ] || { echo "SKIP: no $python"; exit 77; }

source "$here/lib.sh"
start_display
"$python" "$here/accessible_tree.py" probe || exit $?

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# With no window manager: the whole tree, and every action from the keyboard.
start_app
"$python" "$here/accessible_tree.py" walk "$window" || fail "AT-SPI checks (see above)"
kill_app

# Under window managers: the window has the focus as it appears, its keys put
# it into the topmost band and out again, and Ctrl+, opens Configure, from
# which OK returns the focus to the window; "T" pressed through its action
# while the window is minimised takes effect.
window_is_above() { [[ "$(net_wm_state)" == *_NET_WM_STATE_ABOVE* ]]; }
window_is_not_above() { ! window_is_above; }
window_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" == "$window" ]; }
dialog_is_gone() { ! dialog_is_up; }
window_is_hidden() { [[ "$(net_wm_state)" == *_NET_WM_STATE_HIDDEN* ]]; }
window_is_shown() { ! window_is_hidden && [ "$(xwininfo -id "$window" | sed -n 's/.*Map State: //p')" == IsViewable ]; }
for wm in openbox xfwm4 kwin mutter; do
  have_wm "$wm" || continue
  start_window_manager "$wm"
  start_app
  wait_until window_has_focus && echo "ok: $wm: the window has the focus as it appears" \
    || fail "$wm: the focus is on $(xdotool getwindowfocus), not the window $window"
  xdotool key --clearmodifiers ctrl+t
  wait_until window_is_above && echo "ok: $wm: Ctrl+T puts the window above the others" \
    || fail "$wm: Ctrl+T: $(net_wm_state)"
  xdotool key --clearmodifiers ctrl+b
  wait_until window_is_not_above && echo "ok: $wm: Ctrl+B takes it back" || fail "$wm: Ctrl+B: $(net_wm_state)"
  xdotool key --clearmodifiers F1
  wait_until dialog_is_up && echo "ok: $wm: F1 opens Configure" || fail "$wm: F1 opened no dialog"
  # OK has the focus: Enter presses it.
  xdotool key --clearmodifiers Return
  wait_until dialog_is_gone && echo "ok: $wm: Enter on OK closes Configure" || fail "$wm: the dialog stays open"
  wait_until window_has_focus && echo "ok: $wm: the focus is back on the window" \
    || fail "$wm: the focus is on $(xdotool getwindowfocus) after Configure"
  xdotool key --clearmodifiers ctrl+t
  wait_until window_is_above && echo "ok: $wm: its keys work again" || fail "$wm: Ctrl+T after Configure"
  xdotool key --clearmodifiers ctrl+b
  wait_until window_is_not_above || fail "$wm: Ctrl+B after Configure"
  # "T" pressed while the window is minimised: the window manager still
  # manages it, and the window is above the others once restored.
  xdotool windowminimize "$window"
  wait_until window_is_hidden || fail "$wm: not minimised: $(net_wm_state)"
  "$python" "$here/accessible_tree.py" click "Always on top" || fail "$wm: \"T\" not pressed while minimised"
  sleep 0.5
  xdotool windowactivate "$window" 2>/dev/null || xdotool windowmap "$window"
  wait_until window_is_shown || fail "$wm: not restored: $(net_wm_state)"
  wait_until window_is_above && echo "ok: $wm: \"T\" while minimised puts the window above the others" \
    || fail "$wm: \"T\" while minimised: $(net_wm_state)"
  kill_app
  stop_window_manager
done

# The countdown dialog, opened with Ctrl+N under Openbox: its names, its Tab
# order, a refusal read with its field, and Escape.
start_window_manager openbox
start_app
xdotool windowactivate --sync "$window" 2>/dev/null || true
LC_ALL=C.UTF-8 "$python" "$here/countdown_dialog_tree.py" walk || fail "AT-SPI checks of the countdown dialog (see above)"
kill_app
stop_window_manager

finish
