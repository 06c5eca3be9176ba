#!/usr/bin/env bash
# The main window's size and place on the real program with no window
# manager, under Openbox and under Xfwm4: the client area is the same under
# every frame and does not change once mapped; the saved position is the
# frame's and comes back to the pixel, restart after restart; a saved
# minimised state starts minimised; a title bar off the screen is pulled back.
program=$1
source "$(dirname "$0")/lib.sh"
start_display

# "left top right bottom" of the window's outer frame as the desktop sees it.
frame() {
  local x y w h
  read -r x y w h <<<"$(outer_frame "$window")"
  echo $((x)) $((y)) $((x + w)) $((y + h))
}
client_size() { geometry | cut -d' ' -f3,4; }
frame_at() { [[ "$(frame)" == "$1 $2 "* ]]; }
saved_norm() { sed -n 's/^"NormPos"="\(.*\)"$/\1/p' "$hive" 2>/dev/null; }
set_value() { sed -i "s/^\"$1\"=.*/\"$1\"=\"$2\"/" "$hive"; }
# The frame extents are published once the window manager has framed the window.
framed() { [ "$1" == none ] || [ -n "$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep =)" ]; }
wm_state() { xprop -id "$window" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
is_normal() { [ "$(wm_state)" == Normal ]; }

client_sizes=()
under() { # none | openbox | xfwm4
  local wm=$1 size placed norm
  echo "--- window manager: $wm"
  rm -rf "$XDG_CONFIG_HOME"
  [ "$wm" != none ] && start_window_manager "$wm"

  start_app
  wait_until framed "$wm" || fail "no frame extents"
  size=$(client_size)
  check_eq "the size first mapped is the laid-out size" "$size" "${first_geometry#* * }"
  read -r width height <<<"$size"
  check_eq "client width for size 12: the button column's right edge" 218 "$width"
  [ "$height" -ge 58 ] && echo "ok: client height $height holds B whole" || fail "client height $height cuts B"
  client_sizes+=("$size")

  xdotool windowmove "$window" 500 300
  wait_until frame_at 500 300 && echo "ok: moved, the frame's corner is at 500, 300" || fail "frame after the move: $(frame)"
  placed=$(frame)
  stop_app
  norm=$(saved_norm)
  check_eq "NormPos is the frame as drawn" "$(tr ' ' , <<<"$placed")" "$norm"

  for run in 1 2 3; do
    start_app
    wait_until framed "$wm" || fail "no frame extents"
    check_eq "restart $run: the frame is back to the pixel" "$placed" "$(frame)"
    check_eq "restart $run: mapped once, at its size" "$size" "${first_geometry#* * }"
    check_eq "restart $run: the size stays" "$size" "$(client_size)"
    stop_app
    check_eq "restart $run: NormPos unchanged" "$norm" "$(saved_norm)"
  done

  set_value ShowCmd 2
  if [ "$wm" == none ]; then
    start_app
    check_eq "with nothing to minimise it, it shows at its place" "$placed" "$(frame)"
  else
    start_app any
    check_eq "a minimised placement starts minimised" Iconic "$(wm_state)"
    check_match "minimised, the title is the countdown" '^-?[0-9]+ Days ' "$(window_name)"
    xdotool windowactivate "$window" 2>/dev/null || xdotool windowmap "$window"
    wait_until is_normal || fail "not restored: $(wm_state)"
    wait_until frame_at 500 300 && echo "ok: restored at its saved place" || fail "restored frame: $(frame)"
    check_eq "restored at its size" "$size" "$(client_size)"
  fi
  stop_app
  check_eq "NormPos unchanged after a minimised start" "$norm" "$(saved_norm)"

  # The frame crept above the screen by an earlier version: its title bar
  # is out of reach, so the window is pulled into the screen's corner.
  set_value ShowCmd 1
  set_value NormPos "-1,-20,223,63"
  set_value "NormPos(1280x800)" "-1,-20,223,63"
  start_app
  wait_until framed "$wm" || fail "no frame extents"
  wait_until frame_at 0 0 && echo "ok: a title bar off the screen is pulled back" || fail "frame: $(frame)"
  stop_app
  stop_window_manager
}

under none
under openbox
under xfwm4

check_eq "the client size is the same under every frame" "${client_sizes[0]} ${client_sizes[0]}" \
  "${client_sizes[1]} ${client_sizes[2]}"
finish
