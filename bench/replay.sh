#!/usr/bin/env bash
# Headless replay speed: a long seeded session of random play through every screen, replayed by
# each binary given (default: this build's), without and with a trace, the binaries taking turns
# so that they share the machine's moods; the best of three runs each, in passes per second.
#   bash bench/replay.sh [PASSES] [redizor ...]     e.g. bench/replay.sh 60000 old/redizor build/redizor
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${REDIZOR_BUILD_DIR:-$root/build}
passes=${1:-60000}
shift || true
binaries=("$@")
[ ${#binaries[@]} -eq 0 ] && binaries=("$build/redizor")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$root/bench/random_session.py" "$passes" >"$work/session.txt"

declare -A best
for round in 1 2 3; do
  for b in "${binaries[@]}"; do
    for trace in none trace; do
      args=(--headless --device "$build/device" --script "$work/session.txt")
      [ "$trace" = trace ] && args+=(--trace "$work/trace.json")
      start=${EPOCHREALTIME/./}
      "$b" "${args[@]}" >/dev/null
      us=$((${EPOCHREALTIME/./} - start))
      key="$b $trace"
      if [ -z "${best[$key]:-}" ] || [ "$us" -lt "${best[$key]}" ]; then
        best[$key]=$us
      fi
    done
  done
done
echo "Headless replay of $passes passes of random play (best of 3):"
for b in "${binaries[@]}"; do
  for trace in none trace; do
    us=${best["$b $trace"]}
    printf '  %-40s %-6s %4d.%02d s %8d passes a second\n' "$b" "$trace" $((us / 1000000)) \
      $((us / 10000 % 100)) $((passes * 1000000 / us))
  done
done
