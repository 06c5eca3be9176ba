#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# What a desktop gets from the real program, on a bare X server and then under
# the Openbox, KWin, Mutter and Xfwm4 window managers: the program's own icon, no image plugins it does not need,
# the Configure dialog centred frame included at its first opening and every
# later one, and Escape closing neither the dialog nor the Information window.
program=$1
source "$(dirname "$0")/lib.sh"
picture="$(dirname "$0")/../../resources/tempovane.png"
start_display

# The window's icon property against the shipped picture, pixel by pixel, as
# premultiplied colours (the desktop's copy went through a premultiplied pixmap).
icon_matches_picture() { # window
  local icon
  icon=$(xprop -id "$1" -notype 32c _NET_WM_ICON 2>/dev/null | sed -n 's/^_NET_WM_ICON = //p' | tr -d ' ')
  [ -n "$icon" ] || { echo "no icon on the window"; return 1; }
  convert "$picture" -depth 8 rgba:- | od -An -v -tu1 | awk -v icon="$icon" '
    BEGIN { n = split(icon, c, ","); if (c[1] != 32 || c[2] != 32 || n != 2 + 32 * 32) { print "icon is " c[1] "x" c[2] " in " n " numbers"; bad = 1; exit } }
    { for (i = 1; i <= NF; i++) v[count++] = $i }
    END {
      if (bad) exit 1
      for (p = 0; p < 32 * 32; p++) {
        x = c[p + 3]; a = int(x / 16777216); r = int(x / 65536) % 256; g = int(x / 256) % 256; b = x % 256
        pa = v[4 * p + 3]
        if (a != pa) { print "pixel " p ": alpha " a ", picture " pa; exit 1 }
        for (k = 0; k < 3; k++) {
          mine = (k == 0 ? r : k == 1 ? g : b) * a / 255; theirs = v[4 * p + k] * pa / 255
          if (mine - theirs > 1 || theirs - mine > 1) { print "pixel " p ": colour differs"; exit 1 }
        }
      }
    }'
}

# Whether the outer frame is centred on the 1280 x 800 screen, to a pixel.
centred() { # window
  local x y w h dx dy
  read -r x y w h <<<"$(outer_frame "$1")"
  dx=$((2 * x + w - 1280)); dy=$((2 * y + h - 800))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}
framed_if_managed() { # window
  [ -z "$wm_pid" ] || [ "$(frame_extents_of "$1")" != "0 0 0 0" ]
}

information_window() { xdotool search --onlyvisible --name '^Information$' 2>/dev/null | head -n1 || true; }
info_is_up() { info=$(information_window); [ -n "$info" ]; }
dialog_is_gone() { ! dialog_is_up; }
# Presses Escape, then waits for the next countdown the main window
# publishes: the program's loop has been through the key by then, so what
# Escape did (or did not do) is there to see.
press_escape_in() { # window
  local before
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  before=$(icon_name)
  xdotool key --clearmodifiers Escape
  wait_until icon_name_is_not "$before" || fail "the countdown stopped after Escape"
}

check_desktop() { # what runs the display
  local mode=$1 first second
  start_app
  wait_until framed_if_managed "$window" || fail "$mode: the main window got no frame"
  why=$(icon_matches_picture "$window") && echo "ok: $mode: the window's icon is the shipped picture" \
    || fail "$mode: icon: $why"
  grep -qiE 'jpeg|imageformats' "/proc/$app_pid/maps" && fail "$mode: image format plugins were loaded: $(grep -oiE '[^ ]*(jpeg|imageformats)[^ ]*' "/proc/$app_pid/maps" | sort -u)" \
    || echo "ok: $mode: no image format plugin loaded"

  open_configure || fail "$mode: no Configure dialog"
  wait_until framed_if_managed "$dialog" || fail "$mode: the dialog got no frame"
  wait_until centred "$dialog" || true
  first=$(outer_frame "$dialog")
  centred "$dialog" && echo "ok: $mode: first opening centred, frame included ($first)" \
    || fail "$mode: first opening at $first is not centred"
  press_escape_in "$dialog"
  dialog_is_up && echo "ok: $mode: Escape leaves the dialog open" || fail "$mode: Escape closed the dialog"

  # The keys do arrive: OK has the focus at the first opening, and takes Enter.
  xdotool key --clearmodifiers Return
  wait_until dialog_is_gone && echo "ok: $mode: Enter presses the focused OK" || fail "$mode: Enter did not press OK"
  open_configure || fail "$mode: no Configure dialog the second time"
  same_as_first() { [ "$(outer_frame "$dialog")" == "$first" ]; }
  wait_until same_as_first || true
  second=$(outer_frame "$dialog")
  check_eq "$mode: the second opening lands where the first did" "$first" "$second"

  # The information button sits in the About group, 225 x 20 at 48, 128 of the group at 8, 24.
  xdotool mousemove --window "$dialog" 168 162 click 1
  wait_until info_is_up || fail "$mode: no Information window"
  if [ -n "$info" ]; then
    wait_until framed_if_managed "$info" || true
    wait_until centred "$info" || true
    centred "$info" && echo "ok: $mode: the Information window is centred" \
      || fail "$mode: the Information window at $(outer_frame "$info") is not centred"
    press_escape_in "$info"
    info_is_up && echo "ok: $mode: Escape leaves the Information window open" \
      || fail "$mode: Escape closed the Information window"
    icon_matches_picture "$info" >/dev/null && echo "ok: $mode: the Information window carries the icon" \
      || fail "$mode: the Information window's icon differs"
  fi
  stop_app
}

check_desktop "no window manager"
start_window_manager openbox
check_desktop "openbox"
stop_window_manager
for wm in kwin mutter; do
  have_wm "$wm" || continue
  start_window_manager "$wm"
  check_desktop "$wm"
  stop_window_manager
done
start_window_manager xfwm4
check_desktop "xfwm4"
# Xfwm4 writes its settings as it ends: let it finish before the folder goes.
stop_window_manager
finish
