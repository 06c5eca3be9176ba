#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# The main window's size and place on the real program with no window
# manager, under Openbox, Xfwm4, Fluxbox, i3, KWin and Mutter: the client area is the same
# under every frame and does not change once mapped; the saved position is
# the frame's and comes back to the pixel, restart after restart; a saved
# minimised state starts minimised (i3 minimises nothing); a title bar off
# the screen is pulled back wholly into the work area, and the position the
# window's size hints give is the one it was pulled to. With the toolkit's
# scaling (QT_SCALE_FACTOR=2, Xft.dpi 144 and 192), under Openbox and Fluxbox,
# the Configure dialog opens at its designed size times the scale, centred,
# and closes again.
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
# Framed: the window manager has put the window into a frame of its own.
framed() { [ "$1" == none ] || [ "$(top_level_of "$window")" != "$window" ]; }
# The work area's right and bottom edges: the screen's where the window
# manager publishes none.
work_area_corner() {
  local area x y w h
  area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
  [ -n "$area" ] || area="0 0 1280 800"
  read -r x y w h _ <<<"$area"
  echo "$((x + w)) $((y + h))"
}
# Moves the frame as a user would: i3 moves what a client asks to move by
# its client area, so its own command moves the frame there.
move_frame_to() { # left top
  if [ "$(wm_name)" == i3 ]; then
    i3-msg -q "[id=$window] move position $1 px $2 px"
  else
    xdotool windowmove "$window" "$1" "$2"
  fi
}
hinted_position() { xprop -id "$window" WM_NORMAL_HINTS 2>/dev/null | sed -n 's/.*specified location: \([0-9-]*\), \([0-9-]*\)/\1 \2/p'; }
wm_state() { xprop -id "$window" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
is_normal() { [ "$(wm_state)" == Normal ]; }

client_sizes=()
under() { # none | openbox | xfwm4 | fluxbox | i3 | kwin | mutter
  local wm=$1 size placed norm
  echo "--- window manager: $wm"
  rm -rf "$XDG_CONFIG_HOME"
  [ "$wm" != none ] && start_window_manager "$wm"

  start_app
  wait_until framed "$wm" || fail "not framed"
  size=$(client_size)
  check_eq "the size first mapped is the laid-out size" "$size" "${first_geometry#* * }"
  read -r width height <<<"$size"
  check_eq "client width for size 12: the button column's right edge" 218 "$width"
  [ "$height" -ge 58 ] && echo "ok: client height $height holds B whole" || fail "client height $height cuts B"
  client_sizes+=("$size")

  move_frame_to 500 300
  wait_until frame_at 500 300 && echo "ok: moved, the frame's corner is at 500, 300" || fail "frame after the move: $(frame)"
  placed=$(frame)
  stop_app
  norm=$(saved_norm)
  check_eq "NormPos is the frame as drawn" "$(tr ' ' , <<<"$placed")" "$norm"

  for run in 1 2 3; do
    start_app
    wait_until framed "$wm" || fail "not framed"
    check_eq "restart $run: the frame is back to the pixel" "$placed" "$(frame)"
    check_eq "restart $run: mapped once, at its size" "$size" "${first_geometry#* * }"
    check_eq "restart $run: the size stays" "$size" "$(client_size)"
    stop_app
    check_eq "restart $run: NormPos unchanged" "$norm" "$(saved_norm)"
  done

  set_value ShowCmd 2
  if [ "$wm" == i3 ]; then
    echo "(i3 minimises no window: no minimised start)"
    start_app
  elif [ "$wm" == none ]; then
    start_app
    check_eq "with nothing to minimise it, it shows at its place" "$placed" "$(frame)"
    [[ "$(net_wm_state)" == *HIDDEN* ]] && fail "shown but marked hidden: $(net_wm_state)"
    stop_app
    check_eq "and it saves a normal state" '"ShowCmd"="1"' "$(grep '^"ShowCmd"=' "$hive")"
    set_value ShowCmd 2
    start_app
  else
    start_app any
    is_iconic() { [ "$(wm_state)" == Iconic ]; }
    wait_until is_iconic && echo "ok: a minimised placement starts minimised" || fail "started '$(wm_state)', not minimised"
    check_match "minimised, the title is the countdown" '^-?[0-9]+ Days ' "$(window_name)"
    xdotool windowactivate "$window" 2>/dev/null || xdotool windowmap "$window"
    wait_until is_normal || fail "not restored: $(wm_state)"
    wait_until frame_at 500 300 && echo "ok: restored at its saved place" || fail "restored frame: $(frame)"
    check_eq "restored at its size" "$size" "$(client_size)"
  fi
  stop_app
  check_eq "NormPos unchanged after a minimised start" "$norm" "$(saved_norm)"

  # The frame crept above the screen by an earlier version: its title bar
  # is out of reach, so the window is pulled into the screen's corner. (i3
  # takes a window put at 0, 0 for one put nowhere, and centres it.)
  set_value ShowCmd 1
  set_value NormPos "-1,-20,223,63"
  set_value "NormPos(1280x800)" "-1,-20,223,63"
  start_app
  wait_until framed "$wm" || fail "not framed"
  on_screen() { read -r left top right bottom <<<"$(frame)"; [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1280 ] && [ "$bottom" -le 800 ]; }
  if [ "$wm" == i3 ]; then
    wait_until on_screen && echo "ok: a title bar off the screen is pulled back" || fail "frame: $(frame)"
  else
    wait_until frame_at 0 0 && echo "ok: a title bar off the screen is pulled back" || fail "frame: $(frame)"
  fi
  stop_app

  # Pulled back with the size the display size gives it, large or small, and
  # from a monitor that has gone: the whole frame in the work area, against
  # its bottom-right corner, and so the window's size hints say.
  local fontsize norm right bottom corner left top corner_x corner_y
  corner=$(work_area_corner)
  for fontsize in 22 8 12; do
    norm="1500,900,1723,963"
    [ "$fontsize" == 12 ] && norm="1200,790,1420,869"
    set_value NormPos "$norm"
    set_value "NormPos(1280x800)" "$norm"
    printf '\n[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\\data]\n"fontsize"="%s"\n' "$fontsize" >>"$hive"
    start_app
    wait_until framed "$wm" || fail "not framed"
    # Into the corner to the pixel where the window manager draws the frame
    # it announces; Fluxbox draws a thinner one, and i3 announces none, so
    # that the designed frame stands in for its thinner one. KWin announces
    # its frame only once it has framed the window: the designed frame stands
    # in as the window is placed, and KWin itself keeps its taller frame on
    # the screen, so that it, not the size hints, gives the frame's place.
    at_corner() {
      read -r left top right bottom <<<"$(frame)"
      read -r corner_x corner_y <<<"$corner"
      [ "$right" -le "$corner_x" ] && [ "$bottom" -le "$corner_y" ] && [ "$left" -ge 0 ] && [ "$top" -ge 0 ] \
        && { [ "$right $bottom" == "$corner" ] || [ "$wm" == fluxbox ] || [ "$wm" == i3 ] || [ "$wm" == kwin ]; } \
        && [ $((corner_x - right)) -le 6 ] && [ $((corner_y - bottom)) -le 6 ]
    }
    wait_until at_corner && echo "ok: size $fontsize from $norm: pulled wholly into the work area, into its corner ($(frame))" \
      || fail "size $fontsize from $norm: the frame is at $(frame), the work area ends at $corner"
    [ "$wm" == none ] || [ "$wm" == kwin ] \
      || check_eq "size $fontsize: the size hints give the frame's place" "$left $top" "$(hinted_position)"
    stop_app
    sed -i '/\\data\]$/,$d' "$hive"
  done
  stop_window_manager
}

under none
under openbox
under xfwm4
under fluxbox
under i3
have_wm kwin && under kwin
have_wm mutter && under mutter

# The Configure dialog, from "?" at the top of the button column along the
# client area's right edge, opens centred on the screen, frame included, to
# the pixel (with the toolkit's scaling, its own coordinates name every
# second pixel only, or two of every three).
dialog_size_near() { # width height
  local width height
  read -r _ _ width height <<<"$(geometry_of "$dialog")"
  [ $((width - $1)) -ge -1 ] && [ $((width - $1)) -le 1 ] && [ $((height - $2)) -ge -1 ] && [ $((height - $2)) -le 1 ]
}
dialog_centred_at_scale() { # what scale window-manager
  local width
  read -r _ _ width _ <<<"$(geometry)"
  for _ in 1 2 3; do
    xdotool mousemove --window "$window" $((width - 10)) 9 click 1
    wait_until dialog_is_up && break
  done
  [ -n "$dialog" ] || { fail "$1: no Configure dialog"; return; }
  # Its designed client area, 335 x 357, times the scale, to a pixel.
  local expected_width expected_height dialog_width dialog_height
  expected_width=$(awk -v s="$2" 'BEGIN { printf "%d", 335 * s + 0.5 }')
  expected_height=$(awk -v s="$2" 'BEGIN { printf "%d", 357 * s + 0.5 }')
  wait_until dialog_size_near "$expected_width" "$expected_height" \
    && echo "ok: $1: the Configure dialog opens at its designed size" \
    || fail "$1: the Configure dialog's client area is $(geometry_of "$dialog"), not ${expected_width} x ${expected_height}"
  # The frame Fluxbox draws is up to 4 px smaller than the one it announces.
  local off=1
  [ "$3" == fluxbox ] && off=2
  wait_until centred_on_screen "$dialog" "$off" || true
  centred_on_screen "$dialog" "$off" && echo "ok: $1: the Configure dialog opens centred" \
    || fail "$1: the Configure dialog's frame at $(outer_frame "$dialog") is not centred"
  # OK has the focus at the first opening.
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool key --clearmodifiers Return
  dialog_is_gone() { ! dialog_is_up; }
  wait_until dialog_is_gone || fail "$1: the dialog stayed open"
  dialog=""
}
# Scaled: the toolkit's own coordinates are halves or two-thirds of the
# screen's pixels, but the frame still comes back to the pixel.
scaled() { # what, scale, window manager, then the environment of the program
  local what=$1 scale=$2 wm=$3
  shift 3
  echo "--- $what, window manager: $wm"
  rm -rf "$XDG_CONFIG_HOME"
  [ "$wm" != none ] && start_window_manager "$wm"
  local run placed=""
  for run in 1 2 3; do
    env "$@" bash -c 'exec "$0"' "$program" >"$work/app.log" 2>&1 &
    app_pid=$!
    window=""
    wait_until found_window || { fail "$what: no window"; break; }
    wait_until framed "$wm" || fail "$what: not framed"
    if [ -z "$placed" ]; then
      dialog_centred_at_scale "$what" "$scale" "$wm"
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
scaled "QT_SCALE_FACTOR=2" 2 none QT_SCALE_FACTOR=2
scaled "QT_SCALE_FACTOR=2" 2 openbox QT_SCALE_FACTOR=2
scaled "QT_SCALE_FACTOR=2" 2 fluxbox QT_SCALE_FACTOR=2
for dpi in 144 192; do
  echo "Xft.dpi: $dpi" | xrdb -merge
  for wm in openbox fluxbox; do
    scaled "Xft.dpi $dpi" "$(awk -v d="$dpi" 'BEGIN { print d / 96 }')" "$wm"
  done
done
xrdb -remove

check_eq "the client size is the same under every frame" "$(printf "${client_sizes[0]} %.0s" "${client_sizes[@]}")" \
  "$(printf '%s ' "${client_sizes[@]}")"
finish
