#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Without a display the program says so in one line and ends with status 1,
# before Qt's platform plugin would abort; --help and --version need none.
program=$1
source "$(dirname "$0")/lib.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE

run() { # stdout-file stderr-file argument... -> sets $status
  local out=$1 err=$2
  shift 2
  status=0
  "$program" "$@" >"$out" 2>"$err" || status=$?
}

check_refusal() { # what expected-message-pattern
  check_eq "$1: exit status" 1 "$status"
  check_eq "$1: lines on standard error" 1 "$(wc -l <"$work/err")"
  check_match "$1: message" "$2" "$(cat "$work/err")"
  if [ -s "$work/out" ]; then fail "$1: wrote to standard output: $(cat "$work/out")"; fi
}

run "$work/out" "$work/err"
check_refusal "DISPLAY not set" '^tempovane: cannot open display: DISPLAY is not set'

# A display number no server listens on.
run "$work/out" "$work/err" -display :65000
check_refusal "no server on -display :65000" '^tempovane: cannot open display ":65000"$'
DISPLAY=:65001 run "$work/out" "$work/err"
check_refusal "no server on DISPLAY :65001" '^tempovane: cannot open display ":65001"$'
if [ -e "$hive" ]; then fail "a settings file was made: $(cat "$hive")"; fi

run "$work/out" "$work/err" --help
check_eq "--help: exit status" 0 "$status"
check_match "--help: usage" '^Usage: tempovane ' "$(head -n1 "$work/out")"
grep -q -- '--version' "$work/out" && echo "ok: --help lists --version" || fail "--help does not list --version"
check_eq "--help: standard error" "" "$(cat "$work/err")"

run "$work/out" "$work/err" --version
check_eq "--version: exit status" 0 "$status"
check_match "--version" '^tempovane [0-9]+\.[0-9]+\.[0-9]+$' "$(cat "$work/out")"
check_eq "--version: standard error" "" "$(cat "$work/err")"
finish
