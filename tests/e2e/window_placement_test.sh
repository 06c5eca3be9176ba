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
    [[ "$(net_wm_state)" == *HIDDEN* ]] && fail "shown but marked hidden: $(net_wm_state)"
    stop_app
    check_eq "and it saves a normal state" '"ShowCmd"="1"' "$(grep '^"ShowCmd"=' "$hive")"
    set_value ShowCmd 2
    start_app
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

  # Pulled back with the size the display size gives it, large or small: the
  # whole frame in the screen, against its bottom-right corner.
  local fontsize right bottom
  for fontsize in 22 8; do
    set_value NormPos "1500,900,1723,963"
    set_value "NormPos(1280x800)" "1500,900,1723,963"
    printf '\n[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\\data]\n"fontsize"="%s"\n' "$fontsize" >>"$hive"
    start_app
    wait_until framed "$wm" || fail "no frame extents"
    at_corner() { read -r _ _ right bottom <<<"$(frame)"; [ "$right $bottom" == "1280 800" ]; }
    wait_until at_corner && echo "ok: size $fontsize: pulled wholly onto the screen, into its corner" \
      || fail "size $fontsize: the frame is at $(frame)"
    stop_app
    sed -i '/\\data\]$/,$d' "$hive"
  done
  stop_window_manager
}

under none
under openbox
under xfwm4

# Scaled: the toolkit's own coordinates are halves or two-thirds of the
# screen's pixels, but the frame still comes back to the pixel.
scaled() { # what, window manager, then the environment of the program
  local what=$1 wm=$2
  shift 2
  echo "--- $what, window manager: $wm"
  rm -rf "$XDG_CONFIG_HOME"
  [ "$wm" != none ] && start_window_manager "$wm"
  local run placed=""
  for run in 1 2 3; do
    env "$@" bash -c 'exec "$0"' "$program" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=""
    wait_until found_window || { fail "$what: no window"; break; }
    wait_until framed "$wm" || fail "$what: no frame extents"
    if [ -z "$placed" ]; then
      xdotool windowmove "$window" 37 451
      wait_until frame_at 37 451 || fail "$what: the move did not land: $(frame)"
      placed=$(frame)
    else
      wait_until frame_at 37 451 && echo "ok: $what: restart $run, the frame is back at 37, 451" \
        || fail "$what: restart $run: the frame is at $(frame)"
    fi
    stop_app
  done
  check_eq "$what: NormPos is the frame in the screen's pixels" "$(tr ' ' , <<<"$placed")" "$(saved_norm)"
  stop_window_manager
}
found_window() { window=$(xdotool search --onlyvisible --classname '^tempovane$' 2>/dev/null | sort -n | head -n1 || true); [ -n "$window" ]; }
scaled "QT_SCALE_FACTOR=2" none QT_SCALE_FACTOR=2
scaled "QT_SCALE_FACTOR=2" openbox QT_SCALE_FACTOR=2
for dpi in 144 192; do
  echo "Xft.dpi: $dpi" | xrdb -merge
  scaled "Xft.dpi $dpi" openbox
done
xrdb -remove

check_eq "the client size is the same under every frame" "${client_sizes[0]} ${client_sizes[0]}" \
  "${client_sizes[1]} ${client_sizes[2]}"
finish
