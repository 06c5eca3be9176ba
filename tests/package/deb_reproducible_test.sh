#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Builds the packages a second time, from a fresh copy of the same sources
# in the same place, at another time, in another time zone and with the
# compiler cache told of a base folder, and compares
# the binary packages byte for byte with those package/deb_build made. The
# compiler cache, where there is one, answers the compiles; everything after
# them (linking, packing, stripping, archiving) runs again.
#
#   deb_reproducible_test.sh FOLDER
source "$(dirname "$0")/lib.sh"
first="$work/first"
mkdir "$first"
cp "$(built_deb)" "$(built_deb tempovane-dbgsym)" "$first/"

echo "building the packages again (progress below)"
CCACHE_BASEDIR=/ TZ=Pacific/Kiritimati bash "$repo/scripts/package.sh" "$folder"
differing=0
for old in "$first"/*.deb; do
  new="$folder/$(basename "$old")"
  [ -f "$new" ] || fail "the second build made no $(basename "$old")"
  if cmp -s "$old" "$new"; then
    echo "ok: $(basename "$old") is the same, byte for byte ($(stat -c %s "$new") bytes)"
    continue
  fi
  differing=$((differing + 1))
  echo "FAIL: $(basename "$old") differs between the two builds" >&2
  diff <(dpkg-deb -I "$old"; dpkg-deb --fsys-tarfile "$old" | tar -tv --full-time) \
       <(dpkg-deb -I "$new"; dpkg-deb --fsys-tarfile "$new" | tar -tv --full-time) >&2 || true
  if command -v diffoscope >/dev/null; then diffoscope "$old" "$new" >&2 || true; fi
done
[ "$differing" -eq 0 ] || exit 1
