#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# A session's SIGTERM, SIGHUP or SIGINT ends the real program in every state
# (a SIGINT that was ignored when it started stays ignored):
# an error box up, the Configure dialog open, a save failing, a save waiting
# on another program's lock. Nothing waits for a click. A close that gets
# through ends with status 0, its placement saved; a save stuck on a lock is
# cut short by the program's own deadline (750 ms), which ends it by the
# signal (status 143 for SIGTERM). The time taken is printed, not judged
# (bench/termination.sh measures it); a program still running after 30 s fails.
program=$1
source "$(dirname "$0")/lib.sh"
start_display

countdown_re='^-?[0-9]+ Days -?[0-9]+:-?[0-9]+:-?[0-9]+$'
scenario() { echo "--- $*"; }

# Sends the signal, waits for the program to end and checks its exit status.
ends_on() { # signal expected-status
  local start elapsed status
  start=$(date +%s%N)
  kill -"$1" "$app_pid"
  for _ in $(seq 1500); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.02
  done
  elapsed=$((($(date +%s%N) - start) / 1000000))
  if kill -0 "$app_pid" 2>/dev/null; then
    fail "still running ${elapsed} ms after SIG$1"
    kill_app
    return
  fi
  wait "$app_pid" && status=0 || status=$?
  app_pid=""
  echo "ended ${elapsed} ms after SIG$1"
  check_eq "exit status after SIG$1" "$2" "$status"
}

press_ok() { xdotool mousemove --window "$dialog" 160 332 click 1; }
refuse_writes() { rm -f "$hive.lock"; mkdir "$hive.lock"; }
allow_writes() { rmdir "$hive.lock" 2>/dev/null || true; }

scenario "a settings file that cannot be read: one box, the clock runs"
mkdir -p "$hive"
start_app_waiting_for_window
wait_for_other_window && echo "ok: an error box is up" || fail "no error box"
counting() { [[ "$(icon_name)" =~ $countdown_re ]]; }
wait_until counting && echo "ok: the clock runs on defaults" || fail "no countdown: '$(icon_name)'"
check_eq "one box" "1" "$(other_windows | wc -l)"
ends_on TERM 0
[ -d "$hive" ] && echo "ok: the folder is left as it was" || fail "the folder at the settings file's place is gone"
grep -q "registry.reg" "$work/app.log" && echo "ok: the message named the file" || fail "no message: $(cat "$work/app.log")"
rmdir "$hive"

scenario "the Configure dialog open, SIGINT"
start_app
open_configure || fail "no Configure dialog"
ends_on INT 0
grep -q '^"NormPos"=' "$hive" && echo "ok: placement saved" || fail "placement not saved"

scenario "the terminal closes: SIGHUP under a window manager, the window moved"
start_window_manager
start_app
xdotool windowmove "$window" 321 123
moved() { [[ "$(outer_frame "$window")" == "321 123 "* ]]; }
wait_until moved || fail "not moved: $(outer_frame "$window")"
ends_on HUP 0
grep -q '^"NormPos"="321,123,' "$hive" && echo "ok: SIGHUP saved the placement" \
  || fail "placement after SIGHUP: $(grep '^"NormPos"=' "$hive")"
stop_window_manager

scenario "a save failing, its box up"
start_app
open_configure || fail "no Configure dialog"
before=$(cat "$hive")
refuse_writes
press_ok
two_windows_up() { [ "$(other_windows | wc -l)" -ge 2 ]; }
wait_until two_windows_up && echo "ok: the failure's box is up" || fail "no box for the failed save"
ends_on TERM 0
allow_writes
check_eq "the file is unchanged" "$before" "$(cat "$hive")"
grep -q "Failed to create key data" "$work/app.log" && echo "ok: the box's message went to the error stream" \
  || fail "message lost: $(cat "$work/app.log")"
grep -q "Failed to set data for 'Flags'" "$work/app.log" && echo "ok: so did the placement's failure on closing" \
  || fail "placement failure lost: $(cat "$work/app.log")"
grep -q "These settings were not saved to .*'title'.*'NormPos'" "$work/app.log" \
  && echo "ok: at exit the error stream names the settings not saved" || fail "unsaved settings not named: $(cat "$work/app.log")"

scenario "closing cannot save the placement, its box up"
start_window_manager
start_app
refuse_writes
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
wait_for_other_window && echo "ok: the failure's box is up" || fail "no box for the failed placement save"
ends_on TERM 0
allow_writes
grep -q "Failed to set data for 'Flags'" "$work/app.log" && echo "ok: the box's message went to the error stream" \
  || fail "message lost: $(cat "$work/app.log")"
stop_window_manager

scenario "a save waiting on another program's lock"
start_app
open_configure || fail "no Configure dialog"
before=$(cat "$hive")
exec {lock_fd}>"$hive.lock"
flock "$lock_fd"
press_ok
# The clock never waits on the lock: the OK's save is refused at once, its
# box says the file is in use, and the save at exit is the one that waits.
wait_until two_windows_up && echo "ok: the save met the lock" || fail "the save never reached the lock"
ends_on TERM 143
grep -q "in use by another program" "$work/app.log" && echo "ok: its box said the file is in use" \
  || fail "no message of the lock: $(cat "$work/app.log")"
flock -u "$lock_fd"
exec {lock_fd}>&-
check_eq "the file is unchanged" "$before" "$(cat "$hive")"

scenario "SIGINT ignored at the start, as in a background job of a script: the clock runs on"
launch_app() {
  "$program" >"$work/app.log" 2>&1 &
  app_pid=$!
}
start_app
kill -INT "$app_pid"
# The countdown is rewritten every second: a new one shows the program went
# on through its loop after the signal.
tick=$(icon_name)
wait_until icon_name_is_not "$tick" && kill -0 "$app_pid" 2>/dev/null && echo "ok: still running" ||
  fail "ended by an ignored SIGINT"
ends_on TERM 0

finish
