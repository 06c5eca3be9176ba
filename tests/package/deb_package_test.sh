#!/usr/bin/env bash
# Builds the Debian package into BUILD_FOLDER and checks it with the
# distribution's own tools, then what they do not look at. Run as root on a
# machine where tempovane is not installed, it also installs the package with
# apt, runs the installed program end to end and removes the package again.
#
#   deb_package_test.sh BUILD_FOLDER
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
deb=$(bash "$repo/scripts/package.sh" "$1" | tail -n1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
echo "package: $deb"

# Info tags are shown, not fatal. hardening-no-fortify-functions is one: the
# package is built with _FORTIFY_SOURCE, but none of the program's few C library
# calls (memcpy, memmove, read) has a buffer size the compiler can check.
lintian --display-info --fail-on error,warning "$deb" || fail "lintian"
echo "ok: lintian, no errors or warnings"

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

depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" == *libqt6widgets6* ]] || fail "Depends lacks the Qt libraries: $depends"
! readelf -d "$root/usr/bin/tempovane" | grep -E 'RPATH|RUNPATH' || fail "the program carries a library search path"
warnings=$(man --warnings -l "$root/usr/share/man/man1/tempovane.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "manual page: $warnings"
echo "ok: computed dependencies ($depends), no search path, manual page formats cleanly"

if [ "$(id -u)" -ne 0 ] || dpkg-query -W -f='${Status}' tempovane 2>/dev/null | grep -q 'install ok'; then
  echo "skipped: installing and removing (needs root, and tempovane not installed already)"
  exit 0
fi
# Other test runs on this machine may install their own build meanwhile.
exec 8>/tmp/tempovane-package-test.lock
flock 8
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=600 "$@"; }
removed=0
remove_package() { [ "$removed" -eq 1 ] || { removed=1; apt_get remove tempovane >/dev/null; }; }
trap 'remove_package || true; rm -rf "$work"' EXIT
apt_get install --no-install-recommends "$deb" >/dev/null
dpkg-query -L tempovane >"$work/files"
echo "ok: installed with apt"
bash "$repo/tests/e2e/countdown_window_test.sh" /usr/bin/tempovane || fail "the installed program"
remove_package
while read -r path; do
  [ -d "$path" ] || [ ! -e "$path" ] || fail "$path is left after removal"
done <"$work/files"
! dpkg-query -W -f='${Status}' tempovane 2>/dev/null | grep -q 'install ok' || fail "still installed"
echo "ok: removed with apt, no file left"
