#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# A second start of a countdown that is open hands what it says of zero to
# the open window (on a private session bus, where the first start owns the
# countdown's name): the next zeros run the command it gives, and the file
# keeps it.
program=$1
source "$(dirname "$0")/private_bus.sh"
# No notification server: the zeros' notices go nowhere.
PRIVATE_BUS_CONFIG="$(dirname "$0")/bus_without_services.conf" on_private_bus dbus-run-session -- "$0" "$@"
source "$(dirname "$0")/lib.sh"
export NO_AT_BRIDGE=1
start_display

zeros="$work/zeros"
cat >"$work/record" <<SH
#!/bin/sh
echo "\$1" >>"$zeros"
SH
chmod +x "$work/record"
zeros_with() { [ -f "$zeros" ] && grep -qx "$1" "$zeros"; }

app_args=(--profile tea --for 2s --repeat --no-sound --command "$work/record first")
start_app
wait_until zeros_with first || fail "no zero with the first command"
first_pid=$app_pid
"$program" --profile tea --command "$work/record second" >"$work/second.log" 2>&1
check_eq "the second start ends at once" 0 "$?"
kill -0 "$first_pid" && echo "ok: the first window still counts" || fail "the first window ended"
wait_until zeros_with second || fail "the open window did not take the second start's command: $(cat "$zeros")"
grep -q "\"command\"=\"$work/record second\"" "$hive" && echo "ok: the key keeps it" ||
  fail "the key does not keep it: $(grep command "$hive")"
grep -q '"sound"="0"' "$hive" && echo "ok: and keeps the first start's --no-sound" || fail "--no-sound was lost"
stop_app
finish
