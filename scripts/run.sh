#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Installs what building and running the program need (asking sudo when
# something is missing), builds the program (its tests are left for
# scripts/test.sh) and runs it. Without a display it starts a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
source scripts/as_checkout_owner.sh
as_checkout_owner "$0" "$@"
bash scripts/build.sh tempovane
exec bash scripts/run_with_display.sh build/ui/tempovane "$@"
