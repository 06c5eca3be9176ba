#!/usr/bin/env bash
# Measures tempovane next to xclock (-digital -update 1) on a private Xvfb:
# start-up time, peak memory, CPU over an idle stretch, and whether every
# published countdown second steps by exactly one.
#
#   bench/run.sh [path/to/tempovane]        default: build/ui/tempovane
#   BENCH_SECONDS=10 BENCH_RUNS=3 bench/run.sh   quick check
#
# Prints figures only; it judges nothing. Exits non-zero only when something
# could not be run.
set -euo pipefail

bench_dir=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$bench_dir")
# shellcheck source=bench/lib.sh
source "$bench_dir/lib.sh"

program=${1:-$repo/build/ui/tempovane}
idle_seconds=${BENCH_SECONDS:-60}
runs=${BENCH_RUNS:-5}
settle_seconds=2
[[ $idle_seconds =~ ^[1-9][0-9]*$ ]] || die "BENCH_SECONDS must be a positive whole number"
[[ $runs =~ ^[1-9][0-9]*$ ]] || die "BENCH_RUNS must be a positive whole number"
[ -x "$program" ] || die "no program at $program (build it with scripts/build.sh, or pass its path)"
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

ensure_tools Xvfb:xvfb xev:x11-utils xprop:x11-utils xclock:x11-apps

work=$(mktemp -d)
xvfb_pid=""
live_pids=()
cleanup() {
  local pid
  for pid in "${live_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_display "$work"

# Starts one program and waits until it shows something. Sets:
#   launched_pid, mapped_ms (start to window mapped), shown_ms (start to the
#   first countdown for tempovane; to the map for xclock), spy_file, and
#   set_before_attach (1 if the countdown was already there when xprop came).
# Times leave out the moments the program was held for xprop to attach.
# Every start gets its own settings folder, so each is a first start.
serial=0
launch() { # tempovane|xclock
  local kind=$1 dir map_line shown_line first_line spy="" hold=()
  serial=$((serial + 1))
  dir="$work/run$serial"
  mkdir -p "$dir/config"
  [ "$kind" = tempovane ] && spy="$dir/icon"

  xev -root -event substructure > >(watch_windows "$dir/maps" "$spy" "$dir/pid") 2>/dev/null &
  live_pids+=("$!")
  # xev has no ready signal when it watches the root; give it time to subscribe.
  sleep 0.5

  local started_at=$EPOCHREALTIME
  if [ "$kind" = tempovane ]; then
    XDG_CONFIG_HOME="$dir/config" "$program" >"$dir/app.log" 2>&1 &
  else
    XDG_CONFIG_HOME="$dir/config" xclock -digital -update 1 >"$dir/app.log" 2>&1 &
  fi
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
    shown_line=$(await_line "$spy" '= "-?[0-9]+ Days ' 20) || die "tempovane: no countdown was published"
    live_pids+=("$(<"$spy.pid")")
    shown_ms=$(active_ms "$started_at" "${shown_line%% *}" "${hold[@]}")
    first_line=$(head -n1 "$spy")
    [ "$first_line" = "$shown_line" ] && set_before_attach=1
  fi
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

echo "Start-ups: $runs of each, alternating..." >&2
declare -A mapped shown
early=0
for ((i = 1; i <= runs; i++)); do
  for kind in tempovane xclock; do
    launch "$kind"
    mapped[$kind]+="$mapped_ms "
    shown[$kind]+="$shown_ms "
    early=$((early + set_before_attach))
    stop_launched
    sleep 0.3
  done
done

echo "Idle run: both programs for $idle_seconds s after ${settle_seconds} s to settle..." >&2
launch tempovane
tempovane_pid=$launched_pid
tempovane_icon=$spy_file
launch xclock
xclock_pid=$launched_pid
sleep "$settle_seconds"

hz=$(getconf CLK_TCK)
t_before=$(cpu_ticks "$tempovane_pid") || die "tempovane ended before the idle run"
x_before=$(cpu_ticks "$xclock_pid") || die "xclock ended before the idle run"
idle_from=$EPOCHREALTIME
sleep "$idle_seconds"
idle_to=$EPOCHREALTIME
t_after=$(cpu_ticks "$tempovane_pid") || die "tempovane ended during the idle run"
x_after=$(cpu_ticks "$xclock_pid") || die "xclock ended during the idle run"
t_peak=$(peak_rss_kib "$tempovane_pid")
x_peak=$(peak_rss_kib "$xclock_pid")

read -r changes off_steps unreadable lag_median lag_min lag_max \
  < <(awk -v from="$idle_from" -v to="$idle_to" -f "$bench_dir/ticks.awk" "$tempovane_icon")

for pid in "${live_pids[@]}"; do stop "$pid"; done
live_pids=()

seconds() { awk -v t="$1" -v hz="$hz" 'BEGIN { printf "%.2f", t / hz }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
row() { printf '%-46s %14s %14s\n' "$@"; }

echo
echo "tempovane vs xclock -digital -update 1   (Xvfb 1280x800x24, no window manager, $(nproc) CPUs)"
row "" "tempovane" "xclock"
row "start -> window mapped, ms (median of $runs)" \
  "$(median <<<"${mapped[tempovane]// /$'\n'}")" "$(median <<<"${mapped[xclock]// /$'\n'}")"
row "start -> first time shown, ms (median) [1]" \
  "$(median <<<"${shown[tempovane]// /$'\n'}")" "$(median <<<"${shown[xclock]// /$'\n'}")"
row "peak RSS (VmHWM), MiB [2]" "$(mib "$t_peak")" "$(mib "$x_peak")"
row "CPU s (utime+stime) at start + ${settle_seconds} s settle" "$(seconds "$t_before")" "$(seconds "$x_before")"
row "CPU s (utime+stime) over idle ${idle_seconds} s" \
  "$(seconds $((t_after - t_before)))" "$(seconds $((x_after - x_before)))"
row "countdown changes seen over idle ${idle_seconds} s [3]" "$changes" "-"
row "  of which not a step of exactly -1 s" "$off_steps" "-"
row "  of which unreadable" "$unreadable" "-"
row "  seen after the whole second, ms med/min/max" "$lag_median/$lag_min/$lag_max" "-"
echo
echo "start-up samples, ms (mapped):  tempovane ${mapped[tempovane]} | xclock ${mapped[xclock]}"
echo "start-up samples, ms (shown):   tempovane ${shown[tempovane]} | xclock ${shown[xclock]}"
echo "[1] tempovane: first _NET_WM_ICON_NAME other than \"Tempovane\", seen by xprop -spy."
echo "    xprop attaches as the main window is created, while tempovane is held"
echo "    stopped (SIGSTOP/SIGCONT); the held time is left out of both tempovane rows."
echo "    Runs where the countdown was already set when xprop attached (then the"
echo "    figure is an upper bound): $early of $runs."
echo "    xclock: its window mapped (MapNotify seen by xev on the root window)."
echo "    Times run from just before the shell starts the program."
echo "[2] peak resident memory at the end of the idle run, from /proc/PID/status."
echo "[3] each change of _NET_WM_ICON_NAME seen by xprop -spy, as D Days H:M:S turned"
echo "    into seconds; every change should be -1 s from the one before."
