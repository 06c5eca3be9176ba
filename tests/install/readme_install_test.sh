#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# The README's CMake install and uninstall lines, as a newcomer runs them after
# scripts/run.sh, which builds the program alone: in a build tree configured
# afresh as run.sh configures it, where the program is the only thing built
# (the one built already is put in its place rather than compiled again, with
# the catalogues its build compiles), the install line writes every file and
# install_manifest.txt, the installed manual page, metainfo and --version name
# the changelog's version, the installed program finds its catalogues, and the
# uninstall lines leave no file and no folder behind, and take none of the
# folders a Debian system has under /usr/local. The prefix /usr/local becomes
# a temporary folder and sudo is left out.
#
#   readme_install_test.sh BUILT_PROGRAM BUILD_DIR
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
program=$1
build_dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

readme_line() { # regex -> the README's indented command line that matches it
  local line
  line=$(grep -m1 -E "^    $1" "$repo/README.md") || fail "README.md has no line like '$1'"
  echo "${line#    }"
}
install_line=$(readme_line 'sudo cmake --install build ')
uninstall_lines=$(grep -E '^    (xargs .*install_manifest.txt|sudo .*rmdir )' "$repo/README.md" | sed 's/^    //')
[ "$(echo "$uninstall_lines" | grep -c rmdir)" -ge 1 ] || fail "README.md has no uninstall line that removes the folders"
[[ "$install_line" == *" --prefix /usr/local"* ]] || fail "the install line names no --prefix /usr/local: $install_line"

fresh="$work/build"
cmake -S "$repo" -B "$fresh" -DTEMPOVANE_BUILD_TESTS=OFF >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; fail "configuring a fresh build tree"; }
relative=${program#"$build_dir"/}
mkdir -p "$(dirname "$fresh/$relative")"
cp -p "$program" "$fresh/$relative"
# With it the catalogues that building it compiles, in their place beside it.
catalogues=share/tempovane/translations
mkdir -p "$fresh/$catalogues"
cp -p "$build_dir/$catalogues"/*.qm "$fresh/$catalogues/"

# The folders Debian's base-files makes under /usr/local, empty on a new system.
prefix="$work/prefix"
mkdir -p "$prefix"/{bin,etc,games,include,lib,sbin,share/man,src}
folders_before=$(cd "$prefix" && find . -type d | sort)
run_readme_line() { # line
  local line=${1//sudo /}
  line=${line//\/usr\/local/$prefix}
  (cd "$work" && eval "$line")
}
run_readme_line "$install_line" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "the README's install line: $install_line"; }
[ -s "$fresh/install_manifest.txt" ] || fail "no install_manifest.txt written"
installed=$(cd "$prefix" && find . -type f -o -type l | sed "s|^\.|$prefix|" | sort)
listed=$(sort "$fresh/install_manifest.txt")
[ "$installed" == "$listed" ] || fail "installed files and the manifest differ: $(diff <(echo "$listed") <(echo "$installed"))"
echo "ok: installed $(wc -l <"$fresh/install_manifest.txt") files, all in install_manifest.txt"

version=$(dpkg-parsechangelog -l "$repo/debian/changelog" -S Version)
date=$(date -u -d "$(dpkg-parsechangelog -l "$repo/debian/changelog" -S Date)" +%F)
heading=$(zcat "$prefix/share/man/man1/tempovane.1.gz" | grep -m1 '^\.TH ')
[ "$heading" == ".TH TEMPOVANE 1 $date \"Tempovane $version\" \"User Commands\"" ] ||
  fail "manual page heading: $heading (changelog: $version of $date)"
grep -q "<release version=\"$version\" date=\"$date\"/>" "$prefix"/share/metainfo/*.metainfo.xml ||
  fail "the installed metainfo's release is not $version of $date"
said=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/tempovane" --version)
[ "$said" == "tempovane $version" ] || fail "--version says '$said', the changelog $version"
echo "ok: manual page, metainfo and --version name $version of $date"
for language in de fr es; do
  [ -s "$prefix/$catalogues/tempovane_$language.qm" ] || fail "no catalogue installed for $language"
done
said=$(LC_ALL=de_DE.UTF-8 LANGUAGE= "$prefix/bin/tempovane" --for x 2>&1 || true)
[[ "$said" == *"erwartet wird"* ]] || fail "the installed program under de_DE says '$said'"
echo "ok: the installed program finds its catalogues"

while IFS= read -r line; do
  run_readme_line "$line" || fail "the README's uninstall line: $line"
done <<<"$uninstall_lines"
left=$(cd "$prefix" && find . -type f -o -type l)
[ -z "$left" ] || fail "left after the uninstall lines: $left"
folders_after=$(cd "$prefix" && find . -type d | sort)
[ "$folders_after" == "$folders_before" ] ||
  fail "folders after the uninstall lines differ from those before the install: $(diff <(echo "$folders_before") <(echo "$folders_after"))"
echo "ok: the uninstall lines leave no file, no folder of their own, and every folder that was there"
