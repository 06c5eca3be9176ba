#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# "?" then OK on the real program: the dialog stores every setting.
program=$1
source "$(dirname "$0")/lib.sh"
start_display

start_app
open_configure && echo "ok: the Configure dialog opened" || fail "no Configure dialog"

wait_until icon_name_is_not "$(icon_name)" && echo "ok: the main window keeps counting meanwhile" \
  || fail "the countdown stopped while the dialog was open"

# OK sits at 123, 320 (75 x 25) in the dialog.
xdotool mousemove --window "$dialog" 160 332 click 1
dialog_is_gone() { ! dialog_is_up; }
wait_until dialog_is_gone && echo "ok: dialog closed" || fail "the dialog is still open"

for line in '"date"="36526"' '"title"="Tempovane"' '"font"=""' '"fontsize"="12"' '"formcolor"="clBtnFace"'; do
  grep -qxF "$line" "$hive" && echo "ok: stored $line" || fail "$line not stored: $(cat "$hive")"
done
grep -q '^\[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\\data\]' "$hive" && echo "ok: data section" || fail "no data section"
stop_app

# A session ending while the dialog is open still closes the program, which
# saves its placement on the way.
rm -f "$hive"
start_app
open_configure || fail "no Configure dialog"
kill -TERM "$app_pid"
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then fail "still running 5 s after SIGTERM"; kill_app; else echo "ok: ended on SIGTERM"; app_pid=""; fi
grep -q '^"NormPos"=' "$hive" && echo "ok: placement saved" || fail "placement not saved"

finish
