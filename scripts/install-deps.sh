#!/usr/bin/env bash
# Installs what building, running and testing Tempovane needs on Debian 12.
# Runs apt only when something is missing, so repeated runs are quick.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins libxcb1-dev
  libgtest-dev
  fontconfig fonts-dejavu-core fonts-liberation2
  xvfb xauth x11-utils x11-apps xdotool imagemagick openbox
  dpkg-dev file lintian appstream desktop-file-utils man-db
  xfwm4 dbus-daemon
  at-spi2-core python3-gi gir1.2-atspi-2.0
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "These packages are missing; run this script as root (or with sudo) to install them." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
