#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# scripts/screenshots.sh writes its two pictures, each window with the frame
# openbox draws, into the folder it is given and nowhere else; without a
# folder it writes nothing.
#
#   screenshots_test.sh PROGRAM
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
docs_before=$(sha256sum "$repo"/docs/*.png)

status=0
(cd "$work" && bash "$repo/scripts/screenshots.sh") >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "without a folder: status $status, not the usage error 2"
[ -z "$(ls -A "$work")" ] || fail "without a folder it wrote $(ls -A "$work")"
echo "ok: without a folder, a usage message and nothing written"

bash "$repo/scripts/screenshots.sh" "$work/pictures" "$program"
# The client area at the default size is 218 x 58; the frame comes on top.
for case in "main-window 218 58" "configure-dialog 335 357"; do
  read -r name width height <<<"$case"
  picture="$work/pictures/$name.png"
  [ -f "$picture" ] || fail "no $name.png"
  read -r w h <<<"$(identify -format '%w %h' "$picture")"
  [ "$w" -gt "$width" ] && [ "$h" -gt "$height" ] ||
    fail "$name.png is $w x $h, not a ${width} x ${height} window with its frame"
  echo "ok: $name.png, $w x $h"
done
[ "$(sha256sum "$repo"/docs/*.png)" == "$docs_before" ] || fail "the pictures in docs/ changed"
echo "ok: docs/ untouched"
