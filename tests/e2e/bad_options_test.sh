#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# A bad option or value: one line on the standard error that quotes it, exit
# status 2, no window, and the settings file as it was (or still absent).
program=$1
source "$(dirname "$0")/lib.sh"
start_display

refused() { # what argument...
  local what=$1 status=0 started
  shift
  started=$(date +%s%N)
  "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
  check_eq "$what: exit status" 2 "$status"
  check_eq "$what: lines on standard error" 1 "$(wc -l <"$work/err")"
  check_match "$what: the line" "^tempovane: .*'.+'.*: expected " "$(cat "$work/err")"
  check_eq "$what: standard output" "" "$(cat "$work/out")"
  if LC_ALL=C grep -q '[[:cntrl:]]' <(tr -d '\n' <"$work/err"); then fail "$what: a control character reached the terminal"; fi
  if xdotool search --classname '^tempovane$' >/dev/null 2>&1; then fail "$what: a window was made"; fi
}
cases() {
  refused "--until tomorrowish" --until tomorrowish
  refused "--until 2027-02-30" --until 2027-02-30
  refused "--for 0x" --for 0x
  refused "--profile 'a\\b'" --profile 'a\b'
  refused "--bogus" --bogus
  refused "--until with a line break" --until $'2027-06-01\nX'
  refused "--profile with a terminal escape" --profile $'a\e[2Jb'
  refused "--for 10000000000s" --for 10000000000s
}

cases
if [ -e "$hive" ] || [ -e "$(dirname "$hive")" ]; then fail "settings were made: $(ls -la "$(dirname "$hive")")"; fi

write_settings '"title"="Kept"' '"fontsize"="14"'
before=$(sha256sum "$hive"; stat -c '%Y %i' "$hive")
cases
check_eq "the settings file is unchanged" "$before" "$(sha256sum "$hive"; stat -c '%Y %i' "$hive")"
check_eq "nothing beside the settings file" "registry.reg" "$(ls -A "$(dirname "$hive")")"
finish
