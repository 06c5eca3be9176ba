# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT

# Shared by the package tests: the folder scripts/package.sh builds into, and
# the packages found there.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
folder=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

built_deb() { # [package name] -> path of the built binary package
  local name=${1:-tempovane} found
  found=$(ls "$folder/${name}_"*"_$(dpkg --print-architecture).deb" 2>/dev/null | head -n1)
  [ -n "$found" ] || fail "no $name package in $folder (package/deb_build makes it)"
  echo "$found"
}
