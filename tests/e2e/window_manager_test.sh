#!/usr/bin/env bash
# The real program under a window manager: "T" and "B" move the window into
# and out of the band above all others without moving or resizing it, and
# while minimised its title carries the countdown.
program=$1
source "$(dirname "$0")/lib.sh"
start_display
start_window_manager

start_app
sleep 0.5
before=$(geometry)
read -r _ _ width height <<<"$before"
read -r frame_left frame_right frame_top frame_bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
check_eq "the outer frame is laid out for size 12" "223" "$((width + frame_left + frame_right))"
button_x=$((width - 24 + 9))

xdotool mousemove --window "$window" "$button_x" 29 click 1   # "T"
sleep 0.5
[[ "$(net_wm_state)" == *_NET_WM_STATE_ABOVE* ]] && echo "ok: above all others after T" || fail "not above after T: $(net_wm_state)"
check_eq "T neither moves nor resizes" "$before" "$(geometry)"

xdotool mousemove --window "$window" "$button_x" 49 click 1   # "B"
sleep 0.5
[[ "$(net_wm_state)" != *_NET_WM_STATE_ABOVE* ]] && echo "ok: back in the ordinary band after B" || fail "still above after B"
check_eq "B neither moves nor resizes" "$before" "$(geometry)"

xdotool windowminimize "$window"
sleep 1.2
first=$(window_name)
check_match "minimised, the title is the countdown" '^-?[0-9]+ Days -?[0-9]+:-?[0-9]+:-?[0-9]+$' "$first"
sleep 1.1
[ "$(window_name)" != "$first" ] && echo "ok: the minimised title ticks" || fail "the minimised title did not change"

xdotool windowactivate "$window" 2>/dev/null || xdotool windowmap "$window"
sleep 0.8
check_eq "restored, the title bar shows the caption again" "Tempovane" "$(window_name)"

# Typing 30 into the size field and pressing OK: the field gives up the focus
# to OK and clamps to 22 first, so 22 is stored; typing alone lays nothing out.
open_configure || fail "no Configure dialog"
sleep 0.5
xdotool mousemove --window "$dialog" 234 298 click 1   # the size field's text
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 30
sleep 0.3
check_eq "typing does not lay the window out" "$before" "$(geometry)"
xdotool mousemove --window "$dialog" 160 332 click 1   # OK
sleep 0.5
grep -qxF '"fontsize"="22"' "$hive" && echo "ok: 22 stored" || fail "fontsize 22 not stored: $(grep fontsize "$hive")"
check_eq "OK keeps the layout as it was" "$before" "$(geometry)"
stop_app

finish
