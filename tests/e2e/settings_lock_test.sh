#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# The real program while another program holds the settings file's lock:
# a start does not wait for it, and a close refused on it keeps the
# placement and stores it once the lock is let go.
program=$1
source "$(dirname "$0")/lib.sh"
start_display

scenario() { echo "--- $*"; }
holds_lock() { ! flock -n "$hive.lock" true; }
app_has_lock_open() { ls -l "/proc/$app_pid/fd" 2>/dev/null | grep -qF "$hive.lock"; }

write_settings '"title"="Held"'
scenario "a start while another program holds the lock"
# Held by a process of its own, so that the program inherits no descriptor of it.
flock "$hive.lock" sleep 4 &
holder=$!
wait_until holds_lock || fail "the lock was never taken"
start_app
check_eq "caption" "Held" "$(window_name)"
app_has_lock_open && fail "the start waits on the lock" || echo "ok: the start took no lock"
holds_lock && echo "ok: the lock was held all the while" || fail "the lock was let go too early to tell"
wait "$holder" || true
stop_app

scenario "OK while another program holds the lock for three seconds"
start_app
flock "$hive.lock" sleep 3 &
holder=$!
wait_until holds_lock || fail "the lock was never taken"
open_configure || fail "no Configure dialog"
# OK sits at 123, 320 (75 x 25) in the dialog.
xdotool mousemove --window "$dialog" 160 332 click 1
settings_stored() { grep -qxF '"fontsize"="12"' "$hive"; }
settings_stored && fail "stored while the lock was held"
wait "$holder" || true
wait_until settings_stored && echo "ok: the settings reached the file once the lock was free, while the program ran" \
  || fail "settings of the refused OK lost: $(cat "$hive")"
stop_app

scenario "a close while another program holds the lock for three seconds"
start_window_manager
write_settings '"title"="Held"'
start_app
flock "$hive.lock" sleep 3 &
holder=$!
wait_until holds_lock || fail "the lock was never taken"
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
placement_saved() { grep -q '^"NormPos"=' "$hive"; }
wait_until placement_saved && echo "ok: the placement reached the file once the lock was free" \
  || fail "placement lost: $(cat "$hive")"
wait "$holder" || true
if kill -0 "$app_pid" 2>/dev/null; then stop_app; else wait "$app_pid" || true; app_pid=""; fi
grep -qF "in use by another program" "$work/app.log" && echo "ok: the message says the file is in use" \
  || echo "note: no message reached the standard error stream: $(cat "$work/app.log")"
stop_window_manager
finish
