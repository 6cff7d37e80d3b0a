#!/usr/bin/env bash
# Runs a fuzz target for a bounded time, starting from its committed seeds. What it learns goes
# to a scratch corpus in the build tree, never into the seeds; an input that breaks an invariant
# or makes a sanitizer report is kept in findings/ and fails the test.
# Usage: run-fuzzer.sh FUZZER SEEDS WORK SECONDS
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4

rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
# A command runs in well under a millisecond; one that takes 10 s is a hang.
"$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$work/corpus" "$seeds"
