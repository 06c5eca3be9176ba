#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# Every file of the checkout says under which licence it is given and whose
# it is, as the REUSE rules ask: `reuse lint` over the files git tracks.
# Skipped (77) without reuse, or outside a git checkout, where it could not
# tell the sources from what a build left beside them.
#   reuse_lint_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
command -v reuse >/dev/null || { echo "SKIP: reuse is not installed"; exit 77; }
git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { echo "SKIP: $source_dir is not a git checkout"; exit 77; }
reuse --root "$source_dir" lint
