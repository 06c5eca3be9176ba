#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# The program's library search path, in the build tree and once installed,
# holds no blank or relative folder (the loader would search the current
# folder): only absolute folders and ones under $ORIGIN.
#   runpath_test.sh BUILT_PROGRAM BUILD_DIR
set -euo pipefail

program=$1
build_dir=$2
failures=0

# Prints the program's RPATH and RUNPATH entries, one a line (a blank line
# for a blank entry).
search_path_entries() { # binary
  readelf -d "$1" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p' | tr ':' '\n'
}

check() { # what binary
  local entry entries=0
  while IFS= read -r entry; do
    entries=$((entries + 1))
    case $entry in
      /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
      *) echo "FAIL: $1: search path entry '$entry' in $2" >&2; failures=$((failures + 1)) ;;
    esac
  done < <(search_path_entries "$2")
  echo "ok: $1: $entries search path entries checked"
}

readelf -d "$program" >/dev/null || { echo "FAIL: readelf cannot read $program" >&2; exit 1; }
check "build tree" "$program"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
# Named by its component, the install lists its files in a manifest of its
# own: install_manifest.txt is the record of a `sudo cmake --install` to
# /usr/local, which its uninstall lines read (and which may be root's).
cmake --install "$build_dir" --component Unspecified --prefix "$prefix" >/dev/null
installed=$prefix/bin/$(basename "$program")
[ -x "$installed" ] || { echo "FAIL: nothing installed at $installed" >&2; exit 1; }
check "installed" "$installed"

[ "$failures" -eq 0 ]
