#!/usr/bin/env bash
# Builds the release build and runs the benchmarks: the blits against memcpy and SDL's blitter
# on the game's sizes, a composite frame, and the real FishingFrame on the data pack. The last
# lines are the ratios measured in this one run; then the headless replay speed (bench/replay.sh).
# Extra arguments go to Google Benchmark (e.g. --benchmark_filter=fishing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${REDIZOR_BUILD_DIR:-$root/build}
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" >/dev/null
"$build/bench/redizor_bench" --benchmark_min_time=0.2 "$@"
# The headless runner replaying a long session, without and with a trace.
bash "$root/bench/replay.sh" 60000 "$build/redizor"
