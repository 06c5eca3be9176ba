#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Prints how long the real program takes from SIGTERM to its end, in each
# state a session may find it in, on a private Xvfb with a private settings
# folder: idle; the Configure dialog open; an error box up (a settings file
# that cannot be read); a save waiting on another program's lock (cut short
# by the program's 750 ms deadline); and idle with a 10 MB settings file of
# many values, and of keys 512 levels deep, which the close's placement save
# reads and writes. Medians of several runs, with the exit status of the
# last, the process's peak memory before the signal, and whether the close
# stored the placement. Prints figures and judges nothing.
#
#   bench/termination.sh [path/to/tempovane]     default: build/ui/tempovane
#   BENCH_RUNS=3 bench/termination.sh            quicker
set -euo pipefail

bench_dir=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$bench_dir")
# shellcheck source=bench/lib.sh
source "$bench_dir/lib.sh"

program=${1:-$repo/build/ui/tempovane}
runs=${BENCH_RUNS:-5}
[[ $runs =~ ^[1-9][0-9]*$ ]] || die "BENCH_RUNS must be a positive whole number"
[ -x "$program" ] || die "no program at $program (build it with scripts/build.sh, or pass its path)"
ensure_tools Xvfb:xvfb xdotool:xdotool xprop:x11-utils flock:util-linux

work=$(mktemp -d)
app_pid=""
xvfb_pid=""
lock_fd=""
cleanup() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
start_display "$work"
export XDG_CONFIG_HOME=$work/config
hive=$XDG_CONFIG_HOME/tempovane/registry.reg

main_window() { xdotool search --onlyvisible --classname '^tempovane$' 2>/dev/null | sort -n | head -n1; }
# Starts the program and waits for its first countdown; sets $window.
launch() {
  LC_ALL=$program_locale "$program" >/dev/null 2>&1 &
  app_pid=$!
  for _ in $(seq 200); do
    window=$(main_window || true)
    if [ -n "$window" ] && xprop -id "$window" _NET_WM_ICON_NAME 2>/dev/null | grep -q Days; then return 0; fi
    sleep 0.05
  done
  die "the program showed no countdown"
}
# Clicks "?" and waits for the Configure dialog.
open_configure() {
  local width
  width=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
  for _ in $(seq 3); do
    xdotool mousemove --window "$window" $((width - 10)) 9 click 1
    for _ in $(seq 40); do
      xdotool search --onlyvisible --name '^Configure$' >/dev/null 2>&1 && return 0
      sleep 0.05
    done
  done
  die "no Configure dialog"
}
# Sends SIGTERM and waits for the process to end; sets $elapsed_ms,
# $last_status and $peak_mb (the most memory the process held until then).
terminate() {
  local start end
  peak_mb=$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$app_pid/status")
  start=$EPOCHREALTIME
  kill -TERM "$app_pid"
  wait "$app_pid" && last_status=0 || last_status=$?
  end=$EPOCHREALTIME
  app_pid=""
  elapsed_ms=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
}

state_idle() { launch; }
state_dialog() { launch; open_configure; }
state_error_box() {
  mkdir -p "$hive"
  launch
  for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --classname '^tempovane$' 2>/dev/null | wc -l)" -ge 2 ] && return 0
    sleep 0.05
  done
  die "no error box"
}
after_error_box() { rmdir "$hive"; }
state_lock() {
  launch
  open_configure
  # A start creates no settings folder; the lock is taken where the save will look.
  mkdir -p "$(dirname "$hive")"
  exec {lock_fd}>"$hive.lock"
  flock "$lock_fd"
  local dialog
  dialog=$(xdotool search --onlyvisible --name '^Configure$' | head -n1)
  xdotool mousemove --window "$dialog" 160 332 click 1   # OK
  # The clock never waits on the lock: the OK's save is refused at once and
  # its box says so; the save at exit is the one that waits.
  for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --classname '^tempovane$' 2>/dev/null | wc -l)" -ge 2 ] && return 0
    sleep 0.05
  done
  die "the save never reached the lock"
}
after_lock() { flock -u "$lock_fd"; exec {lock_fd}>&-; }
# About 10 MB of values in a key of their own beside the program's.
state_big_file() {
  mkdir -p "$(dirname "$hive")"
  if [ ! -s "$work/big.reg" ]; then
    {
      printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Other]\n'
      awk 'BEGIN { for (i = 0; i < 200000; i++) printf "\"value%06d\"=\"%040d\"\n", i, i }'
    } >"$work/big.reg"
  fi
  cp "$work/big.reg" "$hive"
  launch
}
after_big_file() { rm -f "$hive"; }
# About 10 MB of keys 512 levels deep, each with a value.
state_deep_keys() {
  mkdir -p "$(dirname "$hive")"
  if [ ! -s "$work/deep.reg" ]; then
    {
      printf 'Windows Registry Editor Version 5.00\n\n'
      awk 'BEGIN { path = ""; for (l = 1; l < 512; l++) path = path "\\a"
                   for (i = 0; i < 9600; i++) printf "[HKEY_CURRENT_USER\\deep%d%s]\n\"v\"=\"1\"\n\n", i, path }'
    } >"$work/deep.reg"
  fi
  cp "$work/deep.reg" "$hive"
  launch
}
after_deep_keys() { rm -f "$hive"; }

measure() { # label state
  local times=() peaks=() i saved=no
  for i in $(seq "$runs"); do
    rm -rf "$XDG_CONFIG_HOME"
    "state_$2"
    terminate
    times+=("$elapsed_ms")
    peaks+=("$peak_mb")
    grep -q '"NormPos' "$hive" 2>/dev/null && saved=yes || saved=no
    if declare -F "after_$2" >/dev/null; then "after_$2"; fi
  done
  printf '| %s | %s | %s | %s | %s |\n' "$1" "$(printf '%s\n' "${times[@]}" | median)" "$last_status" \
    "$(printf '%s\n' "${peaks[@]}" | median)" "$saved"
}

echo "SIGTERM to exit, ms: median of $runs runs on $(nproc) cores, no window manager"
echo
echo "| state | ms | exit status | peak MB | placement stored |"
echo "|---|---|---|---|---|"
measure "idle" idle
measure "Configure dialog open" dialog
measure "error box up" error_box
measure "save waiting on a lock (deadline)" lock
measure "idle, 10 MB settings file" big_file
measure "idle, 10 MB of keys 512 levels deep" deep_keys
