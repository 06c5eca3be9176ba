#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# The real program under Openbox, Fluxbox and Mutter (started after the
# program) and under Xfwm4, i3 and KWin (started before it): the window is framed and laid out;
# "T" and "B" move it into and out of the band above all others without
# moving or resizing it, and while minimised its title carries the countdown
# (i3 has neither band nor minimising); the Configure dialog opens centred,
# the fourth time as well, and its size field clamps what is typed into it.
program=$1
source "$(dirname "$0")/lib.sh"
start_display

laid_out_in_frame() { [ "$(top_level_of "$window")" != "$window" ] && [ "$(client_width)" == 218 ]; }
is_above() { [[ "$(net_wm_state)" == *_NET_WM_STATE_ABOVE* ]]; }
is_not_above() { ! is_above; }
name_is_countdown() { [[ "$(window_name)" =~ ^-?[0-9]+\ Days\ -?[0-9]+:-?[0-9]+:-?[0-9]+$ ]]; }
name_is_not() { [ "$(window_name)" != "$1" ]; }
name_is() { [ "$(window_name)" == "$1" ]; }
geometry_is() { [ "$(geometry)" == "$1" ]; }
fontsize_stored() { grep -qxF "\"fontsize\"=\"$1\"" "$hive" 2>/dev/null; }

dialog_active() { [ "$(xdotool getactivewindow 2>/dev/null)" == "$dialog" ]; }

under() { # window manager, and whether it starts before or after the program
  local wm=$1
  echo "--- under $1, started $2 the program"
  rm -rf "$XDG_CONFIG_HOME"
  if [ "$2" == before ]; then
    start_window_manager "$1"
    start_app
  else
    # As a session may: the clock's window is up before the window manager.
    start_app
    start_window_manager "$1"
  fi
  wait_until laid_out_in_frame && echo "ok: framed, laid out for size 12" \
    || fail "client width $(client_width), frame $(outer_frame "$window")"
  local before width button_x first
  before=$(geometry)
  read -r _ _ width _ <<<"$before"
  button_x=$((width - 19 + 9))
  [ "$1" == i3 ] || bands_and_minimising
  typing_and_ok
  stop_app
  stop_window_manager
}

# Clicks a button of the window ("T" at 29 px down, "B" at 49) until the
# condition holds. A click that comes while a window manager that has just
# started is still busy with the window is lost (Mutter's, say), as it would
# be to a user: it clicks again after a while. A second click on either
# button does nothing, the button being disabled by the first.
click_until() { # x y condition
  local x=$1 y=$2
  shift 2
  for _ in 1 2 3; do
    xdotool mousemove --window "$window" "$x" "$y" click 1
    for _ in $(seq 30); do
      "$@" && return 0
      sleep 0.1
    done
  done
  return 1
}

bands_and_minimising() {

  click_until "$button_x" 29 is_above && echo "ok: above all others after T" || fail "not above after T: $(net_wm_state)"
  check_eq "T neither moves nor resizes" "$before" "$(geometry)"

  click_until "$button_x" 49 is_not_above && echo "ok: back in the ordinary band after B" || fail "still above after B"
  check_eq "B neither moves nor resizes" "$before" "$(geometry)"

  xdotool windowminimize "$window"
  wait_until name_is_countdown && echo "ok: minimised, the title is the countdown" || fail "minimised title: $(window_name)"
  first=$(window_name)
  wait_until name_is_not "$first" && echo "ok: the minimised title ticks" || fail "the minimised title did not change"

  xdotool windowactivate "$window" 2>/dev/null || xdotool windowmap "$window"
  wait_until name_is Tempovane && echo "ok: restored, the title bar shows the caption again" \
    || fail "restored title: $(window_name)"
  wait_until geometry_is "$before" && echo "ok: restored where it was" || fail "restored at $(geometry), not $before"
}

typing_and_ok() {
  # Typing 30 into the size field and pressing OK: the field gives up the focus
  # to OK and clamps to 22 first, so 22 is stored; typing alone lays nothing out.
  open_configure || fail "no Configure dialog"
  # The frame Fluxbox draws is up to 4 px smaller than the one it announces.
  local off=1
  [ "$wm" == fluxbox ] && off=2
  wait_until centred_on_screen "$dialog" "$off" && echo "ok: the dialog opens centred, frame included" \
    || fail "the dialog's frame at $(outer_frame "$dialog") is not centred"
  wait_until dialog_active || fail "the dialog did not get the focus"
  xdotool mousemove --window "$dialog" 234 298 click 1   # the size field's text
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 50 30
  # The program has read the keys by its next tick.
  wait_until icon_name_is_not "$(icon_name)" || fail "no tick after typing"
  check_eq "typing does not lay the window out" "$before" "$(geometry)"
  xdotool mousemove --window "$dialog" 160 332 click 1   # OK
  wait_until fontsize_stored 22 && echo "ok: 22 stored" || fail "fontsize 22 not stored: $(grep fontsize "$hive")"
  check_eq "OK keeps the layout as it was" "$before" "$(geometry)"
  wait_until dialog_is_gone || fail "OK left the dialog open"
  later_openings
}

# Every later opening lands where the first did: centred, frame included,
# to 2 px, the fourth as well.
dialog_is_gone() { [ -z "$(configure_dialog)" ]; }
later_openings() {
  local opening
  for opening in 2 3 4; do
    open_configure || { fail "opening $opening: no Configure dialog"; return; }
    wait_until centred_on_screen "$dialog" 2 || true
    if [ "$opening" == 4 ]; then
      centred_on_screen "$dialog" 2 && echo "ok: the fourth opening is centred too" \
        || fail "the fourth opening's frame at $(outer_frame "$dialog") is not centred"
    fi
    wait_until dialog_active || fail "opening $opening: the dialog did not get the focus"
    xdotool key --clearmodifiers Return   # OK, which has the focus
    wait_until dialog_is_gone || { fail "opening $opening: the dialog stayed open"; return; }
  done
}

under openbox after
under xfwm4 before
under fluxbox after
under i3 before
have_wm kwin && under kwin before
have_wm mutter && under mutter after

finish
