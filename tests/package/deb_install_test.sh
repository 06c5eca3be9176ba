#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Installs the package package/deb_build made with apt, without recommended
# packages, runs the installed program end to end and purges the package
# again. It needs root and a machine where tempovane is not installed;
# elsewhere it reports itself skipped (77).
#
#   deb_install_test.sh FOLDER
source "$(dirname "$0")/lib.sh"
deb=$(built_deb)

if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing a package needs root"
  exit 77
fi
# Other test runs on this machine may install their own build meanwhile.
exec 8>/tmp/tempovane-package-test.lock
flock 8
if dpkg-query -W -f='${Status}' tempovane 2>/dev/null | grep -q 'install ok'; then
  echo "skipped: tempovane is installed already, and is left as it is"
  exit 77
fi

apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=600 "$@"; }
removed=0
purge_package() { [ "$removed" -eq 1 ] || { removed=1; apt_get purge tempovane >/dev/null; }; }
trap 'purge_package || true; rm -rf "$work"' EXIT
apt_get install --no-install-recommends "$deb" >/dev/null
dpkg-query -L tempovane >"$work/files"
echo "ok: installed with apt"

said=$(LC_ALL=de_DE.UTF-8 LANGUAGE= /usr/bin/tempovane --for x 2>&1 || true)
[[ "$said" == *"erwartet wird"* ]] || fail "the installed program under de_DE says '$said'"
echo "ok: the installed program speaks German under de_DE"
LC_ALL=C.UTF-8 bash "$repo/tests/e2e/countdown_window_test.sh" /usr/bin/tempovane || fail "the installed program"
# The layout is designed around the font the package depends on: size 12
# gives a client area of 218 x 58.
(
  program=/usr/bin/tempovane
  source "$repo/tests/e2e/lib.sh"
  start_display
  start_app
  read -r _ _ width height <<<"$(geometry)"
  check_eq "client area with the packaged font" "218 58" "$width $height"
  finish
) || fail "the installed program's layout"

purge_package
while read -r path; do
  [ -d "$path" ] || [ ! -e "$path" ] || fail "$path is left after purging"
done <"$work/files"
! dpkg-query -W -f='${Status}' tempovane 2>/dev/null | grep -q 'install ok' || fail "still installed"
echo "ok: purged with apt, no file left"
