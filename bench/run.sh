#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Measures tempovane next to two others on a private Xvfb: a floor program
# (bench/floor_clock.cpp: a bare Qt window with a label and a 1 s timer,
# built here with the project's compiler settings) and xclock -digital
# -update 1. It measures start-up time and CPU, a second start of tempovane
# with saved settings, peak memory and Pss, CPU and wakeups over idle
# stretches (wakeups also under Openbox), and whether every published
# countdown second steps by one.
#
#   bench/run.sh [path/to/tempovane]        default: build/ui/tempovane
#   BENCH_SECONDS=10 BENCH_RUNS=3 bench/run.sh   quick check
#   BENCH_BUILD_DIR=...   the configured build folder that builds the floor
#                         program (default: build/)
#
# The programs run in the user's locale (C.UTF-8 when none is set). Prints
# figures and the ratios between them only; it judges nothing. Exits
# non-zero only when something could not be run.
set -euo pipefail

bench_dir=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$bench_dir")
# shellcheck source=bench/lib.sh
source "$bench_dir/lib.sh"

program=${1:-$repo/build/ui/tempovane}
build_dir=${BENCH_BUILD_DIR:-$repo/build}
idle_seconds=${BENCH_SECONDS:-30}
runs=${BENCH_RUNS:-5}
settle_seconds=2
[[ $idle_seconds =~ ^[1-9][0-9]*$ ]] || die "BENCH_SECONDS must be a positive whole number"
[[ $runs =~ ^[1-9][0-9]*$ ]] || die "BENCH_RUNS must be a positive whole number"
[ -x "$program" ] || die "no program at $program (build it with scripts/build.sh, or pass its path)"
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

ensure_tools Xvfb:xvfb xev:x11-utils xprop:x11-utils xclock:x11-apps openbox:openbox

[ -f "$build_dir/CMakeCache.txt" ] || die "no configured build in $build_dir (run scripts/build.sh, or set BENCH_BUILD_DIR)"
echo "Building the floor program..." >&2
cmake --build "$build_dir" --target tempovane_floor_clock >/dev/null || die "the floor program did not build"
floor=$build_dir/bench/tempovane_floor_clock

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
live_pids=()
cleanup() {
  local pid
  for pid in "${live_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_display "$work"

# Settings saved by tempovane itself: display settings written as a user's
# OK would, then one run that ends normally and so saves its placement.
saved_config=$work/saved-config
write_saved_settings() {
  mkdir -p "$saved_config/tempovane"
  {
    printf 'Windows Registry Editor Version 5.00\n\n'
    printf '[HKEY_CURRENT_USER\\Software\\Brackenlume\\Tempovane\\data]\n'
    printf '%s\n' '"title"="Millennium"' '"font"="MS Sans Serif"' '"fontsize"="12"' '"formcolor"="clBtnFace"'
  } >"$saved_config/tempovane/registry.reg"
}

# Starts one program and waits until it shows something. Sets:
#   launched_pid, mapped_ms (start to window mapped), shown_ms (start to the
#   first countdown for tempovane and the floor; to the map for xclock),
#   shown_cpu_ms and shown_rss_mib (CPU used and peak RSS by then), spy_file, and
#   set_before_attach (1 if the countdown was already there when xprop came).
# Times leave out the moments the program was held for xprop to attach.
# Every start gets its own settings folder: empty (a first start), or a copy
# of the saved settings for "saved".
serial=0
launch() { # tempovane|saved|floor|xclock
  local kind=$1 dir map_line shown_line first_line spy="" hold=() command=()
  serial=$((serial + 1))
  dir="$work/run$serial"
  mkdir -p "$dir/config"
  case $kind in
    tempovane) command=("$program") ;;
    saved) command=("$program"); cp -r "$saved_config/." "$dir/config/" ;;
    floor) command=("$floor") ;;
    xclock) command=(xclock -digital -update 1) ;;
  esac
  [ "$kind" = xclock ] || spy="$dir/icon"

  xev -root -event substructure > >(watch_windows "$dir/maps" "$spy" "$dir/pid") 2>/dev/null &
  live_pids+=("$!")
  # xev has no ready signal when it watches the root; give it time to subscribe.
  sleep 0.5

  local started_at=$EPOCHREALTIME
  LC_ALL=$program_locale XDG_CONFIG_HOME="$dir/config" "${command[@]}" >"$dir/app.log" 2>&1 &
  launched_pid=$!
  echo "$launched_pid" >"$dir/pid"
  live_pids+=("$launched_pid")

  map_line=$(await_line "$dir/maps" ' map ' 20) || { cat "$dir/app.log" >&2; die "$kind: no window was mapped"; }
  [ -n "$spy" ] && [ -s "$spy.hold" ] && read -r -a hold <"$spy.hold"
  mapped_ms=$(active_ms "$started_at" "${map_line%% *}" "${hold[@]}")
  shown_ms=$mapped_ms
  spy_file=$spy
  set_before_attach=0
  if [ -n "$spy" ]; then
    shown_line=$(await_line "$spy" '= "-?[0-9]+ Days ' 20) || die "$kind: no countdown was published"
    live_pids+=("$(<"$spy.pid")")
    shown_ms=$(active_ms "$started_at" "${shown_line%% *}" "${hold[@]}")
    first_line=$(head -n1 "$spy")
    [ "$first_line" = "$shown_line" ] && set_before_attach=1
  fi
  shown_cpu_ms=$(awk -v ns="$(cpu_ns "$launched_pid")" 'BEGIN { printf "%.1f", ns / 1e6 }')
  shown_rss_mib=$(awk -v k="$(peak_rss_kib "$launched_pid")" 'BEGIN { printf "%.2f", k / 1024 }')
  return 0
}

stop() { # pid
  kill -TERM "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Stops the program of the last launch and its watchers.
stop_launched() {
  stop "$launched_pid"
  local pid
  for pid in "${live_pids[@]}"; do [ "$pid" = "$launched_pid" ] || stop "$pid"; done
  live_pids=()
}

echo "Saving settings for the second start..." >&2
write_saved_settings
saved_config_run=$work/run-save
mkdir -p "$saved_config_run"
LC_ALL=$program_locale XDG_CONFIG_HOME="$saved_config" "$program" >"$saved_config_run/app.log" 2>&1 &
save_pid=$!
live_pids+=("$save_pid")
sleep 3
stop "$save_pid"
live_pids=()
grep -q '"NormPos"' "$saved_config/tempovane/registry.reg" || die "tempovane saved no placement"

# Figures go into "figure:kind" lists, one value a run.
declare -A samples
add() { samples[$1:$2]+="$3 "; }
med() { # figure kind
  local values=${samples[$1:$2]:-}
  median <<<"${values// /$'\n'}"
}

kinds=(tempovane saved floor xclock)
echo "Start-ups: $runs of each, in turn, in $program_locale..." >&2
early=0
for ((i = 1; i <= runs; i++)); do
  for kind in "${kinds[@]}"; do
    launch "$kind"
    add mapped "$kind" "$mapped_ms"
    add shown "$kind" "$shown_ms"
    add cpu "$kind" "$shown_cpu_ms"
    add start_rss "$kind" "$shown_rss_mib"
    [ "$kind" = tempovane ] && early=$((early + set_before_attach))
    stop_launched
    sleep 0.3
  done
done

idle_kinds=(tempovane floor xclock)
echo "Idle: $runs runs of ${idle_seconds} s for each, alone, after ${settle_seconds} s to settle..." >&2
changes=0 off_steps=0 unreadable=0
for ((i = 1; i <= runs; i++)); do
  for kind in "${idle_kinds[@]}"; do
    launch "$kind"
    pid=$launched_pid
    sleep "$settle_seconds"
    cpu_before=$(cpu_ns "$pid") || die "$kind ended before its idle run"
    read -r vol_before invol_before < <(switches "$pid")
    idle_from=$EPOCHREALTIME
    sleep "$idle_seconds"
    idle_to=$EPOCHREALTIME
    cpu_after=$(cpu_ns "$pid") || die "$kind ended during its idle run"
    read -r vol_after invol_after < <(switches "$pid")
    add idle_cpu "$kind" "$(awk -v d=$((cpu_after - cpu_before)) -v s="$idle_seconds" 'BEGIN { printf "%.1f", d / 1e6 * 60 / s }')"
    add wakeups "$kind" "$(awk -v d=$((vol_after - vol_before)) -v s="$idle_seconds" 'BEGIN { printf "%.2f", d / s }')"
    add preempted "$kind" "$(awk -v d=$((invol_after - invol_before)) -v s="$idle_seconds" 'BEGIN { printf "%.2f", d / s }')"
    add rss "$kind" "$(awk -v k="$(peak_rss_kib "$pid")" 'BEGIN { printf "%.2f", k / 1024 }')"
    add pss "$kind" "$(awk -v k="$(pss_kib "$pid")" 'BEGIN { printf "%.2f", k / 1024 }')"
    if [ "$kind" = tempovane ]; then
      read -r c o u lag_median lag_min lag_max \
        < <(awk -v from="$idle_from" -v to="$idle_to" -f "$bench_dir/ticks.awk" "$spy_file")
      changes=$((changes + c)) off_steps=$((off_steps + o)) unreadable=$((unreadable + u))
      add lag_median tempovane "$lag_median"
      add lag_min tempovane "$lag_min"
      add lag_max tempovane "$lag_max"
    fi
    stop_launched
    sleep 0.3
  done
done

# The same idle stretches under a window manager, which answers every change
# of the window's names with changes of its own to the window.
echo "Idle under Openbox: $runs runs of ${idle_seconds} s of tempovane..." >&2
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || die "Openbox did not start: $(cat "$work/openbox.log")"
for ((i = 1; i <= runs; i++)); do
  launch tempovane
  pid=$launched_pid
  sleep "$settle_seconds"
  read -r vol_before _ < <(switches "$pid") || die "tempovane ended before its idle run under Openbox"
  sleep "$idle_seconds"
  read -r vol_after _ < <(switches "$pid") || die "tempovane ended during its idle run under Openbox"
  add wakeups_openbox tempovane "$(awk -v d=$((vol_after - vol_before)) -v s="$idle_seconds" 'BEGIN { printf "%.2f", d / s }')"
  stop_launched
  sleep 0.3
done
kill "$wm_pid" 2>/dev/null || true
wait "$wm_pid" 2>/dev/null || true
wm_pid=""

lowest() { tr ' ' '\n' <<<"${samples[$1:tempovane]}" | awk 'NF' | sort -g | head -n1; }
highest() { tr ' ' '\n' <<<"${samples[$1:tempovane]}" | awk 'NF' | sort -g | tail -n1; }

row() { printf '%-44s %10s %10s %10s %9s %9s\n' "$@"; }
# A row of one figure for tempovane, the floor and xclock, with the ratios.
figure_row() { # label figure [tempovane_kind]
  local t f x
  t=$(med "$2" "${3:-tempovane}")
  f=$(med "$2" floor)
  x=$(med "$2" xclock)
  row "$1" "$t" "$f" "$x" "$(ratio "$t" "$f")" "$(ratio "$t" "$x")"
}

echo
echo "tempovane vs a bare Qt window (floor) vs xclock -digital -update 1"
echo "Xvfb 1280x800x24, no window manager but for [8], $(nproc) CPUs, locale $program_locale; medians of $runs runs"
row "" "tempovane" "floor" "xclock" "t/floor" "t/xclock"
figure_row "start -> window mapped, ms" mapped
figure_row "start -> first text shown, ms [1]" shown
figure_row "  tempovane with saved settings [2]" shown saved
figure_row "CPU to first text shown, ms [3]" cpu
figure_row "  tempovane with saved settings" cpu saved
figure_row "peak RSS (VmHWM) at first text, MiB [3]" start_rss
figure_row "  tempovane with saved settings" start_rss saved
figure_row "peak RSS (VmHWM) after idle, MiB [4]" rss
figure_row "Pss, MiB [4]" pss
figure_row "CPU over idle, ms per minute [5]" idle_cpu
figure_row "wakeups per idle second [6]" wakeups
figure_row "  preemptions per idle second" preempted
row "wakeups per idle second under Openbox [8]" "$(med wakeups_openbox tempovane)" "-" "-" "" ""
row "countdown changes seen while idle [7]" "$changes" "-" "-" "" ""
row "  of which not a step of exactly -1 s" "$off_steps" "-" "-" "" ""
row "  of which unreadable" "$unreadable" "-" "-" "" ""
row "  seen after the whole second, ms med/min/max" \
  "$(med lag_median tempovane)/$(lowest lag_min)/$(highest lag_max)" "-" "-" "" ""
echo
for figure in shown cpu idle_cpu wakeups; do
  echo "samples, $figure: tempovane ${samples[$figure:tempovane]}| saved ${samples[$figure:saved]:-- }| floor ${samples[$figure:floor]}| xclock ${samples[$figure:xclock]}"
done
echo "samples, wakeups under Openbox: tempovane ${samples[wakeups_openbox:tempovane]}"
echo "[1] tempovane and the floor: first _NET_WM_ICON_NAME holding a countdown,"
echo "    seen by xprop -spy. xprop attaches as the main window is created, while"
echo "    the program is held stopped (SIGSTOP/SIGCONT); the held time is left out."
echo "    Runs where tempovane's countdown was already set when xprop attached (then"
echo "    the figure is an upper bound): $early of $runs. The floor sets its text"
echo "    before its window exists, so its figure is the moment xprop attaches."
echo "    xclock: its window mapped (MapNotify seen by xev on the root window)."
echo "    Times run from just before the shell starts the program."
echo "[2] a settings file with title, font, size and colour, and the placement the"
echo "    program saved when it last ended; ratios against the floor's first start."
echo "[3] CPU time of all threads (/proc/PID/task/*/schedstat, nanoseconds) and"
echo "    peak RSS when the first text was seen (xclock: when its window was mapped)."
echo "[4] at the end of an idle run, each program running alone (Pss still shares"
echo "    libraries with any other program on the machine that maps them)."
echo "[5] CPU time of all threads over each idle ${idle_seconds} s, scaled to a minute."
echo "[6] voluntary context switches of all threads (each a thread going to sleep"
echo "    and being woken again), from /proc/PID/task/*/status; preemptions are the"
echo "    involuntary ones."
echo "[7] each change of tempovane's _NET_WM_ICON_NAME over all its idle runs, as"
echo "    D Days H:M:S turned into seconds; every change should be -1 s from the"
echo "    one before."
echo "[8] as [6], with Openbox managing the window (the other figures are taken"
echo "    with no window manager)."
