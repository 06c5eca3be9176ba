#!/usr/bin/env bash
# Builds the Debian package tempovane_<version>_<arch>.deb: a Release build
# without the tests, with Debian's hardening flags, in a folder of its own
# (build-deb/ unless given), packed by CPack. Prints the package's path.
#
#   scripts/package.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
umask 022
build=${1:-build-deb}

# -g is dropped: the packaged binary is stripped anyway. Its libraries are all
# in the system folders, so it carries no library search path.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTEMPOVANE_BUILD_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_SKIP_INSTALL_RPATH=ON \
  "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
rm -f "$build"/tempovane_*.deb
cd "$build"
cpack -G DEB >/dev/null
ls "$PWD"/tempovane_*.deb
