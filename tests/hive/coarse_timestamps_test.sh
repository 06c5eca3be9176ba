#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Runs the hive's coarse-timestamp tests on a loop-mounted ext2 image, whose
# timestamps have whole seconds. Skipped (77) where nothing can be mounted.
#
#   coarse_timestamps_test.sh path/to/hive_other_writers_test
set -uo pipefail
test_program=$1
work=$(mktemp -d)
mounted=
cleanup() {
  [ -n "$mounted" ] && umount "$work/fs" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

if [ "$(id -u)" -ne 0 ] || ! command -v mkfs.ext2 >/dev/null; then
  echo "SKIP: mounting a file system needs root and mkfs.ext2"
  exit 77
fi
mkdir "$work/fs"
truncate -s 16M "$work/ext2.img"
mkfs.ext2 -q -F "$work/ext2.img" >/dev/null 2>&1
if ! mount -o loop "$work/ext2.img" "$work/fs" 2>/dev/null; then
  echo "SKIP: no loop device can be mounted here"
  exit 77
fi
mounted=1
TEMPOVANE_COARSE_FS="$work/fs" "$test_program" --gtest_filter='CoarseTimestamps.*'
