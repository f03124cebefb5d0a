#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs every test, checks the Debian package,
# builds the web version and plays it in headless Chromium, builds the Windows version and
# runs it under Wine, then the robustness runs: the
# whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer (with a soak run of
# 200000 passes), one session traced by both builds and compared, and each fuzz target for a
# bounded time. The desktop backend's tests run under a virtual X server (Xvfb) and skip only
# where none starts; the browser test skips only where emscripten or chromium cannot be
# installed.
#   REDIZOR_QUICK=1 bash scripts/test.sh   stops after the plain suite, the package check, the
#                                          browser test and the Windows build under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${REDIZOR_BUILD_DIR:-$root/build}
bash "$root/scripts/setup.sh"

run_suite() {  # build-dir, then extra ctest arguments
  local dir=$1
  shift
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    (cd "$dir" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest -j"$(nproc)" --output-on-failure "$@")
  else
    (cd "$dir" && ctest -j"$(nproc)" --output-on-failure "$@")
  fi
}

echo "== tests"
bash "$root/scripts/build.sh"
run_suite "$build"

echo "== the Debian package: its contents, and its binary run from an unpacked copy"
bash "$root/scripts/check_package.sh" "$build"

echo "== the web build, played in headless Chromium"
if bash "$root/scripts/setup.sh" --web; then
  web=${REDIZOR_WEB_BUILD_DIR:-$root/build-web}
  bash "$root/scripts/web.sh"
  # Debian's own python3, which sees the python3-selenium and python3-pil packages.
  /usr/bin/python3 "$root/tests/web/browser_test.py" --site "$web/site" \
    --redizor "$build/redizor" --device "$build/device"
else
  echo "SKIPPED: the browser test needs emscripten, chromium and chromium-driver, which could not"\
    "be installed"
fi

# Before the quick run's end, like the browser test: it checks a build the players get, and
# takes about a minute (a fresh Wine prefix included).
echo "== the Windows build under Wine"
if bash "$root/scripts/windows.sh" setup; then
  bash "$root/scripts/windows.sh"
  bash "$root/tests/windows/wine_test.sh" "${REDIZOR_WINDOWS_BUILD_DIR:-$root/build-windows}" "$build"
else
  echo "SKIPPED: the Windows build's test needs mingw-w64, nsis and wine, which could not be"\
    "installed"
fi
[ -n "${REDIZOR_QUICK:-}" ] && exit 0

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer, with the soak run"
asan=${REDIZOR_ASAN_BUILD_DIR:-$root/build-asan}
REDIZOR_BUILD_DIR=$asan bash "$root/scripts/build.sh" -DREDIZOR_SANITIZE=ON -DREDIZOR_BUILD_BENCH=OFF
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:quarantine_size_mb=16"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export REDIZOR_SOAK_PASSES=200000
run_suite "$asan"

echo "== one session traced by the plain and the sanitizer builds: the traces must be equal"
traces=$(mktemp -d)
trap 'rm -rf "$traces"' EXIT
for b in plain:"$build" sanitized:"$asan"; do
  "${b#*:}/redizor" --headless --device "$build/device" --script "$root/tests/sessions/tour.txt" \
    --trace "$traces/${b%%:*}.json"
done
cmp "$traces/plain.json" "$traces/sanitized.json"
echo "traces equal ($(wc -l <"$traces/plain.json") lines)"

echo "== fuzzing"
bash "$root/scripts/fuzz.sh" "${REDIZOR_FUZZ_SECONDS:-60}"
