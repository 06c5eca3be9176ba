#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brackenlume
# SPDX-License-Identifier: MIT
# The settings file's reader and writer under libFuzzer, from the seed
# corpus in tests/fuzz/corpus: a fixed seed and number of runs (FUZZ_SEED, 1;
# FUZZ_RUNS, 20000; a few seconds), so that every machine tries the same
# inputs, or FUZZ_SECONDS of random search. Skipped where no fuzzer could be
# built (no clang++ with -fsanitize=fuzzer).
#
#   reg_file_fuzz_test.sh FUZZER CORPUS
fuzzer=$1
corpus=$2
if [ -z "$fuzzer" ] || [ ! -x "$fuzzer" ]; then
  echo "SKIP: no fuzzer was built (it needs clang++ with -fsanitize=fuzzer)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What the run finds goes to a copy, never into the checkout.
mkdir "$work/corpus"
cp "$corpus"/* "$work/corpus/"
# Its own exit code for a failure is 77, which ctest would take for a skip.
# The test has no ctest timeout, since FUZZ_SECONDS is only known now: the
# run is bounded here instead, two minutes past what it was asked to take.
if [ -n "${FUZZ_SECONDS:-}" ]; then
  [[ $FUZZ_SECONDS =~ ^[1-9][0-9]*$ ]] || { echo "FUZZ_SECONDS must be a positive whole number" >&2; exit 2; }
  limit=(-max_total_time="$FUZZ_SECONDS")
  bound=$((FUZZ_SECONDS + 120))
else
  limit=(-seed="${FUZZ_SEED:-1}" -runs="${FUZZ_RUNS:-20000}")
  bound=120
fi
timeout --kill-after=10 "$bound" "$fuzzer" "${limit[@]}" -error_exitcode=1 -timeout_exitcode=1 -rss_limit_mb=2048 -timeout=10 -max_len=65536 \
  -artifact_prefix="$work/" -print_final_stats=1 "$work/corpus" && exit 0
status=$?
[ "$status" -ne 124 ] || echo "FAIL: the fuzzer was still running after $bound s"
for input in "$work"/crash-* "$work"/timeout-* "$work"/oom-*; do
  [ -e "$input" ] || continue
  echo "--- input that failed, as base64:"
  base64 "$input"
done
exit "$status"
