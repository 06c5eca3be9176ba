#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# An editor that saves the settings file in place, same length and without
# the lock, at once after the real program's first replacement of it; then
# the program closes. The editor's change is kept in every round.
program=$1
source "$(dirname "$0")/lib.sh"
start_display

rounds=16
lost=0
for round in $(seq "$rounds"); do
  rm -rf "$XDG_CONFIG_HOME" "$work/editor.ready"
  mkdir -p "$(dirname "$hive")"
  printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Editor]\n"note"="aaaa"\n\n' >"$hive"
  # Watches for the file to be replaced, then rewrites it where it stands.
  python3 - "$hive" "$(stat -c %i "$hive")" "$work/editor.ready" >"$work/editor.log" 2>&1 <<'PY' &
import os, sys, time
path, first, ready = sys.argv[1], int(sys.argv[2]), sys.argv[3]
open(ready, "w").close()
deadline = time.monotonic() + 60
while time.monotonic() < deadline:
    try:
        if os.stat(path).st_ino != first:
            break
    except FileNotFoundError:
        pass
    time.sleep(0.0005)
else:
    sys.exit("the file was never replaced")
with open(path, "r+b") as f:
    data = f.read()
    f.seek(0)
    f.write(data.replace(b'"note"="aaaa"', b'"note"="bbbb"'))
PY
  editor_pid=$!
  wait_until test -e "$work/editor.ready" || fail "round $round: the editor did not start"
  start_app
  stop_app
  wait "$editor_pid" || fail "round $round: the editor failed: $(cat "$work/editor.log")"
  if ! grep -qF '"note"="bbbb"' "$hive" || ! grep -q '^"NormPos"=' "$hive"; then
    lost=$((lost + 1))
    echo "round $round lost a change: $(cat "$hive")" >&2
  fi
done
check_eq "rounds that lost a change, of $rounds" "0" "$lost"
finish
