#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Every catalogue is what lupdate makes of the current sources, with nothing
# new to translate and nothing left over from texts that are gone, and
# lrelease finds every entry finished.
#
#   catalogues_test.sh LUPDATE LRELEASE SOURCE_LIST OPTIONS CATALOGUE...
set -euo pipefail
lupdate=$1 lrelease=$2 sources=$3 options=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for catalogue in "$@"; do
  name=$(basename "$catalogue")
  cp "$catalogue" "$work/$name"
  # shellcheck disable=SC2086 # the options are words of their own
  report=$("$lupdate" $options "@$sources" -ts "$work/$name" 2>&1)
  if ! grep -q '(0 new and' <<<"$report"; then
    echo "$name: texts of the sources are missing:"; echo "$report"; status=1
  fi
  if ! cmp -s "$catalogue" "$work/$name"; then
    echo "$name: not up to date with the sources (build the tempovane_lupdate target):"
    diff -u "$catalogue" "$work/$name" | head -40 || true
    status=1
  fi
  report=$("$lrelease" "$work/$name" -qm "$work/${name%.ts}.qm" 2>&1)
  if ! grep -qE '\(([0-9]+) finished and 0 unfinished\)' <<<"$report" || grep -qi 'untranslated\|ignored' <<<"$report"; then
    echo "$name: unfinished entries:"; echo "$report"; status=1
  fi
done
[ "$status" -eq 0 ] && echo "$# catalogues complete"
exit "$status"
