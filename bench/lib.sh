# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Helpers for bench/run.sh: tools, a private X display, event watchers with
# timestamps, and readers of /proc.

# The measured programs run in the user's locale, or C.UTF-8 where none is
# set (or it is plain C): a program maps its first window in less time in the
# C locale than users ever see. The script itself works in C: timestamps come
# from $EPOCHREALTIME, whose decimal mark follows the locale.
program_locale=${LC_ALL:-${LC_CTYPE:-${LANG:-}}}
case $program_locale in "" | C | POSIX) program_locale=C.UTF-8 ;; esac
export LC_ALL=C

die() { echo "bench: $*" >&2; exit 1; }

# Installs the Debian packages behind any missing command ("command:package" pairs).
ensure_tools() {
  local pair missing=()
  for pair in "$@"; do
    command -v "${pair%%:*}" >/dev/null 2>&1 || missing+=("${pair#*:}")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  [ "$(id -u)" -eq 0 ] || die "missing packages: ${missing[*]} (run as root to install them)"
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q >&2 || die "apt-get update failed"
  apt-get install -y -q --no-install-recommends "${missing[@]}" >&2 || die "could not install ${missing[*]}"
}

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/virtual_display.sh"
# Starts Xvfb on a free display; sets DISPLAY and xvfb_pid.
start_display() { # work_dir
  # shellcheck disable=SC2034  # the caller's cleanup ends xvfb_pid
  start_virtual_display "$1" || die "Xvfb did not start"
}

# Prefixes every input line with the moment it arrived.
stamp() {
  local line
  while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done
}

# Reads `xev -root -event substructure` and appends "<time> map <window>" to
# $1 for every top-level window mapped.
#
# With a spy file, it also watches the program's _NET_WM_ICON_NAME from the
# moment its main window exists, so the first countdown is caught as it is
# published. xprop needs longer to start than the program needs from creating
# that window to publishing, so the program (its pid in $3) is stopped while
# xprop attaches: "<stopped> <resumed>" goes to <spy>.hold, xprop's timestamped
# lines to <spy>, its pid to <spy>.pid. The main window is the first one the
# program creates that is larger than Qt's tiny helper windows.
watch_windows() { # map_file [spy_file pid_file]
  local maps=$1 spy=${2:-} pid_file=${3:-} line window size mapped_at="" creating=""
  while IFS= read -r line; do
    case $line in
      CreateNotify*) creating=1 ;;
      MapNotify*) mapped_at=$EPOCHREALTIME ;;
      *"parent 0x"*", window 0x"*)
        [ -n "$creating" ] || continue
        creating=""
        [ -n "$spy" ] || continue
        window=${line#*, window }
        window=${window%%,*}
        size=${line#*, width }
        size=${size/, height /x}
        if [ "${size%x*}" -le 3 ] || [ "${size#*x}" -le 3 ]; then continue; fi
        hold_and_spy "$window" "$spy" "$pid_file"
        spy=""
        ;;
      *"event 0x"*", window 0x"*)
        [ -n "$mapped_at" ] || continue
        window=${line#*, window }
        window=${window%%,*}
        echo "$mapped_at map $window" >>"$maps"
        mapped_at=""
        ;;
    esac
  done
}

hold_and_spy() { # window spy_file pid_file
  local window=$1 spy=$2 pid="" stopped resumed
  [ -s "$3" ] && pid=$(<"$3")
  [ -n "$pid" ] && kill -STOP "$pid" 2>/dev/null
  stopped=$EPOCHREALTIME
  xprop -id "$window" -spy _NET_WM_ICON_NAME > >(stamp >"$spy") 2>/dev/null &
  echo $! >"$spy.pid"
  # xprop's first line is the value it found on attaching (or "not found").
  for _ in $(seq 1000); do [ -s "$spy" ] && break; sleep 0.005; done
  resumed=$EPOCHREALTIME
  [ -n "$pid" ] && kill -CONT "$pid" 2>/dev/null
  [ -n "$pid" ] && echo "$stopped $resumed" >"$spy.hold"
  return 0
}

# Waits until a file has a line matching a pattern and prints that line.
await_line() { # file extended_regex timeout_seconds
  local file=$1 pattern=$2 deadline found
  deadline=$(( ${EPOCHREALTIME%.*} + $3 ))
  while [ "${EPOCHREALTIME%.*}" -lt "$deadline" ]; do
    if [ -s "$file" ]; then
      found=$(grep -E -m1 -- "$pattern" "$file" || true)
      [ -n "$found" ] && { echo "$found"; return 0; }
    fi
    sleep 0.01
  done
  return 1
}

# CPU time of all the program's threads, in nanoseconds (the scheduler's own
# count, not the 10 ms ticks of /proc/PID/stat).
cpu_ns() { # pid
  [ -d "/proc/$1/task" ] || return 1
  cat "/proc/$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { if (NR) printf "%d\n", s; else exit 1 }'
}

# Context switches of all the program's threads: "voluntary involuntary".
# Every voluntary switch is a thread going to sleep, to be woken again.
switches() { # pid
  [ -d "/proc/$1/task" ] || return 1
  cat "/proc/$1"/task/*/status 2>/dev/null | awk '
    /^voluntary_ctxt_switches:/ { v += $2 }
    /^nonvoluntary_ctxt_switches:/ { n += $2 }
    END { if (NR) print v, n; else exit 1 }'
}

peak_rss_kib() { # pid
  awk '/^VmHWM:/ {print $2}' "/proc/$1/status"
}

# Proportional set size: shared pages count by the share of each process
# that maps them.
pss_kib() { # pid
  awk '/^Pss:/ {print $2}' "/proc/$1/smaps_rollup"
}

ratio() { # a b -> a / b, or "-"
  awk -v a="$1" -v b="$2" 'BEGIN {
    if (a == "-" || b == "-" || a == "n/a" || b == "n/a" || b + 0 == 0) print "-"; else printf "%.2f", a / b }'
}

median() { # numbers on stdin
  sort -g | awk 'NF {v[++n] = $1} END {
    if (n == 0) { print "n/a"; exit }
    if (n % 2) print v[(n + 1) / 2]; else printf "%.1f\n", (v[n / 2] + v[n / 2 + 1]) / 2 }'
}

# Milliseconds the program ran from `start` to `moment`, leaving out the time
# it was held stopped (from `stopped` to `resumed`; both 0 if never).
active_ms() { # start moment [stopped resumed]
  awk -v a="$1" -v t="$2" -v s="${3:-0}" -v r="${4:-0}" 'BEGIN {
    held = 0
    if (r > s && t > s) held = (t < r ? t : r) - s
    printf "%.1f", (t - a - held) * 1000 }'
}
