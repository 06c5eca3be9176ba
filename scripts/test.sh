#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Installs what is missing (asking sudo when needed), builds Tempovane with
# its tests and runs every test through ctest; the Debian package's tests,
# which make Release builds of their own, come last and show their progress.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
source scripts/as_checkout_owner.sh
as_checkout_owner "$0" "$@"
bash scripts/build.sh
cd build
status=0
ctest --output-on-failure --timeout 600 -LE package || status=$?
ctest --output-on-failure --timeout 1800 -L package --verbose || status=$?
exit "$status"
