#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Installs what is missing, then configures and builds into build/: every
# target, tests included, or only those named (scripts/build.sh tempovane
# builds the program, and needs only what building and running it need).
set -euo pipefail
cd "$(dirname "$0")/.."
options=()
if [ $# -eq 0 ]; then
  bash scripts/install-deps.sh test
  options+=(-DTEMPOVANE_BUILD_TESTS=ON)
else
  bash scripts/install-deps.sh run
  # A first build of the program alone does without GoogleTest.
  [ -f build/CMakeCache.txt ] || options+=(-DTEMPOVANE_BUILD_TESTS=OFF)
fi
if command -v ccache >/dev/null; then options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# CMake's own progress, without the compiler checks' steps.
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${options[@]}" |
  sed -u -E '/^-- (Detecting|Check for working|Performing Test|Checking for module)/d'
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build --parallel "$(nproc)" "${targets[@]}"
