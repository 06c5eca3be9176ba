#!/usr/bin/env bash
# The countdown dialog as a screen reader and a keyboard-only user meet it:
# its accessible tree read through AT-SPI on a private session bus, under
# Openbox. Skipped (77) where the accessibility bus cannot be reached.
program=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${TEMPOVANE_PRIVATE_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "SKIP: no dbus-run-session"; exit 77; }
  TEMPOVANE_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
python=/usr/bin/python3
[ -x "$python" ] || { echo "SKIP: no $python"; exit 77; }
source "$here/lib.sh"
export LC_ALL=C.UTF-8
start_display
"$python" "$here/accessible_tree.py" probe || exit $?
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_window_manager openbox
start_app
xdotool windowactivate --sync "$window" 2>/dev/null || true
"$python" "$here/countdown_dialog_tree.py" walk || fail "AT-SPI checks of the countdown dialog (see above)"
finish
