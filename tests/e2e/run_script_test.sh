#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# scripts/run_with_display.sh run from a terminal without a display, then
# stopped with Ctrl+C as it says: the clock closes the ordinary way (its
# placement saved, exit status 0) and only then goes the virtual display.
# The screenshot command it prints works with what scripts/run.sh installs.
program=$1
source "$(dirname "$0")/lib.sh"
launcher="$(dirname "$0")/../../scripts/run_with_display.sh"

unset DISPLAY WAYLAND_DISPLAY
# Job control gives the launcher a process group of its own, as a terminal
# gives its foreground job; Ctrl+C is an interrupt to that whole group.
set -m
TMPDIR=$work bash "$launcher" "$program" >"$work/run.log" 2>&1 &
launcher=$!
set +m
end_launcher() { kill -TERM -- "-$launcher" 2>/dev/null || true; }
trap 'end_launcher; cleanup' EXIT

display_named() { display=$(sed -n 's/.*virtual X display on \(:[0-9]*\)\..*/\1/p' "$work/run.log"); [ -n "$display" ]; }
wait_until display_named || { cat "$work/run.log" >&2; fail "the launcher named no display"; finish; }
export DISPLAY=$display
counting() {
  window=$(xdotool search --onlyvisible --classname '^tempovane$' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && [[ "$(icon_name)" =~ Days ]]
}
wait_until counting && echo "ok: the clock runs on $display" || fail "no clock on $display: $(cat "$work/run.log")"

screenshot=$(sed -n 's/^  \(DISPLAY=.*\.png\)$/\1/p' "$work/run.log")
[ -n "$screenshot" ] || fail "the launcher printed no screenshot command: $(cat "$work/run.log")"
(eval "$screenshot") && [ "$(head -c 4 "$work/tempovane.png" | tail -c 3)" == PNG ] &&
  echo "ok: the printed screenshot command wrote a picture" || fail "the printed screenshot command: $screenshot"

kill -INT -- "-$launcher"
status=0
wait "$launcher" || status=$?
check_eq "exit status after Ctrl+C" 0 "$status"
grep -q '^"NormPos"=' "$hive" && echo "ok: the placement was saved" || fail "no placement saved: $(cat "$hive" 2>/dev/null)"
grep -qiE 'connection broke|XIO|fatal' "$work/run.log" && fail "the display went first: $(cat "$work/run.log")" \
  || echo "ok: the clock closed while its display was still there"
display_gone() { ! xdpyinfo >/dev/null 2>&1; }
wait_until display_gone && echo "ok: the virtual display was ended" || fail "the virtual display on $display is still running"
finish
