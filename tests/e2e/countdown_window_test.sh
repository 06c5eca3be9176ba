#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# The real program under a virtual X display: what it publishes, and the
# placement it writes on closing and takes back at the next start.
program=$1
source "$(dirname "$0")/lib.sh"
start_display

start_app
check_eq "title bar shows the caption" "Tempovane" "$(window_name)"
title=$(icon_name)
check_match "icon name is the countdown" '^-?[0-9]+ Days -?[0-9]+:-?[0-9]+:-?[0-9]+$' "$title"

# The countdown agrees with the clock: the real seconds left until local
# midnight, 1 January 2000, which date(1) places by the zone's rule of that day.
check_countdown() { # what title
  local days hours minutes seconds shown expected difference
  read -r days hours minutes seconds <<<"$(echo "$2" | sed 's/ Days / /; s/:/ /g')"
  shown=$(( ((days * 24 + hours) * 60 + minutes) * 60 + seconds ))
  expected=$(( $(date -d '2000-01-01 00:00:00' +%s) - $(date +%s) ))
  difference=$(( shown - expected )); difference=${difference#-}
  if [ "$difference" -le 2 ]; then echo "ok: $1"; else fail "$1: countdown $shown s, clock says $expected s"; fi
}
check_countdown "countdown matches the clock" "$title"

wait_until icon_name_is_not "$title" && echo "ok: the countdown ticks" || fail "the countdown did not change"

read -r left top width height <<<"$(geometry)"
check_eq "designed position, laid out for size 12" "183 108 218" "$left $top $width"
xdotool windowmove "$window" 300 200
moved() { [[ "$(geometry)" == "300 200 "* ]]; }
wait_until moved || fail "the window did not move"
stop_app

check_eq "hive file mode" "600" "$(stat -c %a "$hive")"
grep -q '^\[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\]' "$hive" && echo "ok: placement key" || fail "no placement key in $(cat "$hive")"
norm="300,200,518,$((200 + height))"
grep -q "^\"NormPos\"=\"$norm\"" "$hive" && echo "ok: NormPos written" || fail "NormPos $norm not written: $(cat "$hive")"
grep -q "^\"NormPos(1280x800)\"=\"$norm\"" "$hive" && echo "ok: NormPos under the screen size" || fail "sized NormPos not written"
grep -q '^"Visible"="0"' "$hive" && echo "ok: Visible 0" || fail "Visible not written"

start_app
check_eq "placement restored" "300 200 218 $height" "$(geometry)"
stop_app

# A placement from a screen of another resolution is not taken back.
sed -i 's/^"PixelsPerInch"=.*/"PixelsPerInch"="120"/' "$hive"
start_app
check_eq "other resolution ignored" "183 108 218 $height" "$(geometry)"
stop_app

# Zones whose offset from UTC differs now from what it was at the target:
# summer time in January 2000 and none now, and a move across the date line.
for zone in America/Sao_Paulo Pacific/Apia; do
  export TZ=$zone
  start_app
  check_countdown "countdown counts real time in $zone" "$(icon_name)"
  stop_app
done
unset TZ

# In Moscow the clocks went back from +04 to +03 on 26 October 2014, both
# standard time: half an hour into the first pass of the repeated hour, the
# time since the target is 5412 days and half an hour, not an hour and a
# half. libfaketime starts the program's clock at that instant.
faketime_library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1 || true)
if [ -n "$faketime_library" ]; then
  # An offset from the real clock: an absolute FAKETIME is read as local
  # time, which cannot name the first pass of a repeated hour.
  printf '#!/bin/sh\nTZ=Europe/Moscow FAKETIME="-$(( $(date +%%s) - 1414272600 ))" LD_PRELOAD=%s exec "%s"\n' \
    "$faketime_library" "$program" >"$work/at_moscow_change"
  chmod +x "$work/at_moscow_change"
  real_program=$program
  program=$work/at_moscow_change
  start_app
  check_match "the repeated hour between two standard times" '^-5412 Days 0:-30:-?[0-9]+$' "$(icon_name)"
  stop_app
  program=$real_program
else
  echo "skipped: the repeated hour in Moscow (no libfaketime)"
fi

finish
