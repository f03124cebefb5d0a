#!/usr/bin/env bash
# Resource figures of the game in its desktop window, under a virtual X server: average CPU use
# of the game process over 20 s on the title screen and over 20 s of a round at the default
# pace, in a window on a 1280 x 1024 screen, then the round again full screen on a 3840 x 2160
# one (a 4K display: the picture 7 times magnified); peak resident memory, and the time from
# launch to the first presented frames. Sound goes to SDL's dummy driver (a build machine has
# no sound card). Binaries given are each measured in turn, case by case, so that they share
# the machine's moods (e.g. an older build kept as a copy against this one).
#   bash scripts/measure.sh [redizor ...]      prints the figures
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${REDIZOR_BUILD_DIR:-$root/build}

if [ -z "${REDIZOR_MEASURE_SCREEN:-}" ]; then
  bash "$root/scripts/setup.sh"
  bash "$root/scripts/build.sh" >/dev/null
  echo "Redizor $(git -C "$root" describe --always --dirty 2>/dev/null || echo '?'), $(nproc) cores:" \
    "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
  for screen in 1280x1024 3840x2160; do
    REDIZOR_MEASURE_SCREEN=$screen xvfb-run -a -s "-screen 0 ${screen}x24" bash "$0" "$@"
  done
  exit
fi

binaries=("$@")
[ ${#binaries[@]} -eq 0 ] && binaries=("$build/redizor")
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# name, session script, options: the game runs the script; the 20 s window starts 3 s after
# launch.
measure() {
  local name=$1 script=$2 b log
  shift 2
  for b in "${binaries[@]}"; do
    log=$(mktemp)
    REDIZOR_LAUNCH_NS=$(date +%s%N) SDL_AUDIODRIVER=dummy \
      "$b" --device "$build/device" --script "$script" "$@" 2>"$log" &
    local pid=$!
    sleep 3
    local c0 w0 c1 w1
    c0=$(cpu_ticks $pid) w0=$(now_ms)
    sleep 20
    c1=$(cpu_ticks $pid) w1=$(now_ms)
    local peak
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    wait $pid
    [ ${#binaries[@]} -gt 1 ] && echo "$b:"
    awk -v n="$name" -v c=$((c1 - c0)) -v t="$ticks" -v w=$((w1 - w0)) -v p="$peak" \
      'BEGIN { printf "%-8s CPU %5.2f%% of one core over %.1f s, peak resident memory %.1f MB\n",
               n, 100 * c / t / (w / 1000), w / 1000, p / 1024 }'
    grep -o '[a-z, ]* [0-9.]* ms after launch' "$log" | sed "s/^/$name   /"
    rm -f "$log"
  done
}

if [ "$REDIZOR_MEASURE_SCREEN" = 1280x1024 ]; then
  echo "In a window on a 1280 x 1024 screen:"
  measure title "$root/tests/sessions/title_idle.txt"
  measure round "$root/tests/sessions/round_keys.txt"
else
  echo "Full screen on a ${REDIZOR_MEASURE_SCREEN/x/ x } screen:"
  measure round "$root/tests/sessions/round_keys.txt" --fullscreen
fi
