#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Two windows side by side, one with --profile work and one without, keep
# their own titles and come back to their own places after a restart.
program=$1
source "$(dirname "$0")/lib.sh"
start_display

mkdir -p "$(dirname "$hive")"
printf '%s\n' 'Windows Registry Editor Version 5.00' '' \
  '[HKEY_CURRENT_USER\Software\Brackenlume\Tempovane\data]' '"title"="Home"' '' \
  '[HKEY_CURRENT_USER\Software\Brackenlume\Tempovane\Profiles\work\data]' '"title"="Work"' >"$hive"

work_pid=""
home_pid=""
stop_copies() {
  if [ -n "$work_pid" ]; then kill "$work_pid" 2>/dev/null || true; fi
  if [ -n "$home_pid" ]; then kill "$home_pid" 2>/dev/null || true; fi
}
trap 'stop_copies; cleanup' EXIT
# Starts one copy and waits until its window counts; sets the named
# variables to its process and its window.
start_copy() { # pid-variable window-variable option...
  local pid_var=$1 window_var=$2 pid found=""
  shift 2
  "$program" "$@" >>"$work/app.log" 2>&1 &
  pid=$!
  printf -v "$pid_var" '%s' "$pid"
  for _ in $(seq 100); do
    found=$(xdotool search --all --onlyvisible --pid "$pid" --classname '^tempovane$' 2>/dev/null | head -n1 || true)
    if [ -n "$found" ]; then
      window=$found
      [[ "$(icon_name)" =~ Days ]] && break
    fi
    sleep 0.1
  done
  [ -n "$found" ] || { echo "no window appeared" >&2; cat "$work/app.log" >&2; exit 1; }
  printf -v "$window_var" '%s' "$found"
}
stop_copy() { # pid
  kill -TERM "$1"
  wait "$1" || true
}
corner_of() { geometry_of "$1" | cut -d' ' -f1,2; }

start_copy work_pid work_window --profile work
start_copy home_pid home_window
window=$work_window; check_eq "the profile's title" "Work" "$(window_name)"
window=$home_window; check_eq "the main title" "Home" "$(window_name)"
xdotool windowmove "$work_window" 600 400
xdotool windowmove "$home_window" 100 50
wait_until eval '[ "$(corner_of "$work_window")" == "600 400" ]' || fail "the work window did not move"
wait_until eval '[ "$(corner_of "$home_window")" == "100 50" ]' || fail "the home window did not move"
stop_copy "$work_pid"; work_pid=""
stop_copy "$home_pid"; home_pid=""

start_copy home_pid home_window
start_copy work_pid work_window --profile work
check_eq "the main window's place after a restart" "100 50" "$(corner_of "$home_window")"
check_eq "the profile's place after a restart" "600 400" "$(corner_of "$work_window")"
window=$work_window; check_eq "the profile's title after a restart" "Work" "$(window_name)"
window=$home_window; check_eq "the main title after a restart" "Home" "$(window_name)"
stop_copy "$work_pid"; work_pid=""
stop_copy "$home_pid"; home_pid=""
grep -q '^\[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\\Profiles\\work\]$' "$hive" &&
  echo "ok: the profile's placement key" || fail "no placement key for the profile: $(cat "$hive")"
finish
