#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Builds the source and binary packages into FOLDER with scripts/package.sh
# (dpkg-buildpackage) and checks them with the distribution's own tools, then
# what they do not look at.
#
#   deb_build_test.sh FOLDER
source "$(dirname "$0")/lib.sh"

echo "building the packages (a Release build of its own; progress below)"
bash "$repo/scripts/package.sh" "$folder"
deb=$(built_deb)
changes=$(ls "$folder"/tempovane_*.changes)

# Info tags are shown, not fatal. hardening-no-fortify-functions is one: the
# package is built with _FORTIFY_SOURCE, but none of the program's few C library
# calls (memcpy, memmove, read) has a buffer size the compiler can check.
lintian --display-info --fail-on error,warning "$changes" || fail "lintian"
for kind in dsc deb; do
  grep -q "tempovane_.*\.$kind\$" "$changes" || fail "$changes lists no .$kind"
done
echo "ok: lintian on the source and binary packages, no errors or warnings"
! grep -E '^CMake (Warning|Deprecation)|Could NOT find' "$folder/build.log" || fail "CMake's warnings in the build's log"
echo "ok: no CMake warning in the build's log"
! grep -E ': warning: ' "$folder/build.log" || fail "compiler warnings in the build's log"
echo "ok: no compiler warning in the build's log (Debian's hardening flags)"

root="$work/root"
dpkg-deb -x "$deb" "$root"
metainfo=$(echo "$root"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
id=$(sed -n 's|^ *<id>\(.*\)</id>$|\1|p' "$metainfo")
[ "$(basename "$metainfo")" == "$id.metainfo.xml" ] || fail "metainfo file $(basename "$metainfo") for id $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo does not launch $id.desktop"
entry="$root/usr/share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon $icon in hicolor"
echo "ok: metainfo and desktop entry valid, both $id"
for language in de fr es; do
  [ -s "$root/usr/share/tempovane/translations/tempovane_$language.qm" ] || fail "no catalogue for $language"
done
echo "ok: the catalogues in /usr/share/tempovane/translations"

# The version and the release date come from the changelog alone.
version=$(dpkg-parsechangelog -l "$repo/debian/changelog" -S Version)
date=$(date -u -d "$(dpkg-parsechangelog -l "$repo/debian/changelog" -S Date)" +%F)
[ "$(dpkg-deb -f "$deb" Version)" == "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version), changelog $version"
grep -q "<release version=\"$version\" date=\"$date\"/>" "$metainfo" || fail "metainfo release is not $version of $date"
heading=$(zcat "$root/usr/share/man/man1/tempovane.1.gz" | grep -m1 '^\.TH ')
[[ "$heading" == ".TH TEMPOVANE 1 $date \"Tempovane $version\" "* ]] || fail "manual page heading: $heading"
echo "ok: version $version of $date throughout"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins fonts-liberation2; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
! readelf -d "$root/usr/bin/tempovane" | grep -E 'RPATH|RUNPATH' || fail "the program carries a library search path"
warnings=$(man --warnings -l "$root/usr/share/man/man1/tempovane.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "manual page: $warnings"
echo "ok: dependencies ($depends), no search path, manual page formats cleanly"
