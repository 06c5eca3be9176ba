#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Stored settings taken back at the first showing, on the real program, from
# hive files written here.
program=$1
source "$(dirname "$0")/lib.sh"
start_display

countdown_re='^-?[0-9]+ Days -?[0-9]+:-?[0-9]+:-?[0-9]+$'

scenario() { echo "--- $*"; }

scenario "no stored settings"
start_app
check_eq "caption" "Tempovane" "$(window_name)"
check_eq "client width for size 12" "218" "$(client_width)"
check_match "countdown" "$countdown_re" "$(icon_name)"
# Loading writes nothing; the keys it opened go with the close's save.
[ -e "$hive" ] && fail "the start wrote the settings file" || echo "ok: the start wrote nothing"
stop_app
grep -q '^\[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\]' "$hive" && echo "ok: settings key created" || fail "settings key not created"

for case in '"30" 353' '"5" 164' '"0x10" 272' '"12abc" 218'; do
  read -r stored width <<<"$case"
  scenario "fontsize $stored"
  write_settings "\"fontsize\"=$stored"
  start_app
  check_eq "client width for fontsize $stored" "$width" "$(client_width)"
  stop_app
done

scenario "title stored empty"
write_settings '"title"=""'
start_app
# An empty title leaves the X title to the toolkit, which shows the program's name.
check_eq "empty caption" "tempovane" "$(window_name)"
stop_app

scenario "title and blue background"
write_settings '"title"="Millennium"' '"formcolor"="$00FF0000"'
start_app
check_eq "caption" "Millennium" "$(window_name)"
read -r _ _ width height <<<"$(geometry)"
check_eq "background is blue" "0000ff" "$(pixel 2 $((height - 3)) | tr 'A-F' 'a-f')"
stop_app

scenario "a font that is not installed"
write_settings '"font"="No Such Family 1999"'
start_app
check_eq "laid out as designed" "218" "$(client_width)"
check_match "countdown" "$countdown_re" "$(icon_name)"
stop_app

scenario "a stored date far in the future"
write_settings '"date"="2958465"'
start_app
check_match "counts down to the fixed instant, in negative numbers" '^-[0-9]+ Days' "$(icon_name)"
stop_app

scenario "formcolor red: error after the title"
write_settings '"title"="Millennium"' '"formcolor"="red"'
start_app_waiting_for_window
wait_for_other_window && echo "ok: an error box is up" || fail "no error box"
check_eq "title applied before the error" "Millennium" "$(window_name)"
check_eq "no countdown published" "Tempovane" "$(icon_name)"
check_eq "not laid out" "235" "$(client_width)"
kill_app

scenario "fontsize stored as a 32-bit number"
write_settings '"title"="Millennium"' '"fontsize"=dword:0000000c'
start_app_waiting_for_window
wait_for_other_window && echo "ok: an error box is up" || fail "no error box"
check_eq "title applied before the error" "Millennium" "$(window_name)"
check_eq "no countdown published" "Tempovane" "$(icon_name)"
kill_app

scenario "a link to a file with a comment and a line that cannot be read, which an editor changes"
write_settings '; my size' '"fontsize"="16"' '"font"=typo'
mkdir -p "$work/dotfiles"
mv "$hive" "$work/dotfiles/registry.reg"
ln -s ../../dotfiles/registry.reg "$hive"
start_app_waiting_for_window
wait_for_other_window && echo "ok: a message names the line" || fail "no message for the line that cannot be read"
check_eq "the other values are used" "272" "$(client_width)"
printf '\n[HKEY_CURRENT_USER\\Software\\Editor]\n"x"="y"\n' >>"$work/dotfiles/registry.reg"
stop_app
[ -L "$hive" ] && echo "ok: the link stays" || fail "the link was replaced"
target=$(cat "$work/dotfiles/registry.reg")
for line in '; my size' '"font"=typo' '"x"="y"' '"NormPos"='; do
  grep -qF -- "$line" <<<"$target" && echo "ok: kept $line" || fail "lost $line"
done
rm -f "$hive"

scenario "a damaged hive file"
mkdir -p "$(dirname "$hive")"
printf 'this is not a registry file\n' >"$hive"
cp "$hive" "$work/damaged-copy"
start_app_waiting_for_window
wait_for_other_window && echo "ok: an error box is up" || fail "no error box"
wait_until icon_name_is_not Tempovane
check_match "the settings load on defaults and the countdown runs" "$countdown_re" "$(icon_name)"
kill_app
aside=$(ls "$(dirname "$hive")"/registry.reg.damaged-* 2>/dev/null | head -n1)
if [ -n "$aside" ] && cmp -s "$aside" "$work/damaged-copy"; then echo "ok: damaged file kept aside"; else fail "damaged file not kept"; fi
start_app
check_eq "runs on defaults afterwards" "218" "$(client_width)"
check_match "countdown" "$countdown_re" "$(icon_name)"
stop_app

finish
