#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Installs what Tempovane needs on Debian 12, for one or more purposes:
#
#   scripts/install-deps.sh [run|package|screenshots|test]...
#
#   run      building the program with CMake and running it (a virtual
#            display included, for machines without one, and what takes a
#            screenshot of it)
#   package  building the Debian packages (scripts/package.sh)
#   screenshots  running the program under openbox and taking pictures of it
#            (scripts/screenshots.sh)
#   test     everything scripts/test.sh needs: the above, GoogleTest,
#            window managers, X tools, the packaging checkers and clang for
#            the settings reader's fuzzer (the default)
#
# The build's own requirements are read from debian/control. Runs apt only
# when something is missing, so repeated runs are quick; as a normal user it
# asks sudo for that step alone.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

# The source package's Build-Depends, without versions or alternatives
# (debhelper-compat is debhelper's, only for building the packages).
build_depends() {
  awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
       on && /^[ \t]/ { print; next }
       { on = 0 }' "$repo/debian/control" |
    tr ',' '\n' | sed 's/[|(\[<].*//; s/[[:space:]]//g' | grep -v -e '^$' -e '^debhelper-compat$'
}

mapfile -t build < <(build_depends)
build=(g++ make "${build[@]}")
# x11-apps and netpbm for the screenshot command run_with_display.sh prints
# (xwd and netpbm's converters: half what ImageMagick would add).
run=("${build[@]}" qt6-qpa-plugins qt6-translations-l10n fontconfig fonts-liberation2 tzdata xvfb xauth x11-apps netpbm
  libcanberra-pulse sound-theme-freedesktop)
# dpkg-buildpackage checks for build-essential itself, which
# --no-install-recommends would otherwise leave out.
package=("${build[@]}" build-essential dpkg-dev debhelper)
screenshots=("${run[@]}" openbox xdotool x11-utils imagemagick)
test=("${run[@]}" "${package[@]}" "${screenshots[@]}"
  libgtest-dev ccache fonts-dejavu-core fonts-noto-mono
  x11-apps x11-xserver-utils xfwm4 fluxbox i3-wm kwin-x11 kwin-style-breeze mutter dbus-daemon dunst faketime
  pulseaudio pulseaudio-utils xsettingsd
  at-spi2-core python3-gi gir1.2-atspi-2.0
  file lintian appstream desktop-file-utils man-db reuse
  clang libclang-rt-dev
)

# The run through sudo below has named what it installs already.
listed=0
if [ "${1:-}" == --listed ]; then listed=1; shift; fi
purposes=("$@")
[ ${#purposes[@]} -gt 0 ] || purposes=(test)
packages=()
for purpose in "${purposes[@]}"; do
  case $purpose in
    run) packages+=("${run[@]}") ;;
    package) packages+=("${package[@]}") ;;
    screenshots) packages+=("${screenshots[@]}") ;;
    test) packages+=("${test[@]}") ;;
    *) echo "usage: $0 [run|package|screenshots|test]..." >&2; exit 2 ;;
  esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

[ "$listed" -eq 1 ] || echo "To install: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then
    exec sudo bash "$0" --listed "${purposes[@]}"
  fi
  echo "Installing packages needs root, and sudo is not installed. As root, run:" >&2
  echo "  bash $0 ${purposes[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
