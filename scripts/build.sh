#!/usr/bin/env bash
# Configures and builds Redizor in build/: everything (the game, its data pack, the tests and the
# benchmarks), or only the targets named in REDIZOR_TARGETS.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${REDIZOR_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j"$(nproc)" ${REDIZOR_TARGETS:+--target $REDIZOR_TARGETS}
