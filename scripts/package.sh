#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Builds the Debian source and binary packages from debian/, the Debian way
# (dpkg-buildpackage), in a clean copy of the checkout: a Release build with
# Debian's hardening flags, without the tests. The results (.dsc, .tar.xz,
# tempovane_<version>_<arch>.deb, its -dbgsym package, .buildinfo, .changes)
# go to the output folder, build-deb/ unless given; the build's whole log to
# build.log there. Prints the progress, and the .deb's path last.
#
#   scripts/package.sh [output-folder]
#
# Two runs on the same sources give the same bytes: file times come from the
# changelog's date (SOURCE_DATE_EPOCH), not from the clock or the checkout.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bash "$repo/scripts/install-deps.sh" package
umask 022
out=${1:-$repo/build-deb}
mkdir -p "$out"
out=$(cd "$out" && pwd)
version=$(dpkg-parsechangelog -l "$repo/debian/changelog" -S Version)
source="$out/tempovane-$version"
rm -rf "$source" "$out"/tempovane_* "$out"/tempovane-dbgsym_* "$out/build.log"

# The copy holds what the checkout tracks, or would (no build folders); a
# tree without git is copied whole but for those.
mkdir "$source"
if git -C "$repo" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$repo" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do if [ -e "$repo/$file" ]; then printf '%s\0' "$file"; fi; done |
    tar -C "$repo" --null --no-recursion -T - -cf - | tar -C "$source" -xf -
else
  tar -C "$repo" --exclude=./.git --exclude=./build --exclude='./build-*' -cf - . | tar -C "$source" -xf -
fi

# A compiler cache, where there is one, makes a second build of the same
# sources quick; it gives the compiler's own output. It is given no base
# folder (CCACHE_BASEDIR, often set for development): with one it hands the
# compiler relative paths, which reach the debugging information and so the
# program's build id, and the packages' bytes would follow the caller's
# settings.
[ -d /usr/lib/ccache ] && export PATH="/usr/lib/ccache:$PATH"
export CCACHE_BASEDIR=
echo "Building tempovane $version in $source (log: $out/build.log)"
status=0
: >"$out/build.log"
(cd "$source" && dpkg-buildpackage -us -uc) >"$out/build.log" 2>&1 &
build=$!
# Progress: the packaging steps and the compiler's percentages.
tail -n +1 --pid="$build" -f "$out/build.log" | grep --line-buffered -E '^   dh_|^\[ *[0-9]+%\] (Building|Linking)|^dpkg-(source|deb): ' || true
wait "$build" || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 40 "$out/build.log" >&2
  echo "dpkg-buildpackage failed (status $status); the whole log is $out/build.log" >&2
  exit 1
fi
rm -rf "$source"
ls "$out"/tempovane_"$version"_*.deb
