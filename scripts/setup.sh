#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Redizor need; with --web,
# also those of the browser build and its test (emscripten, chromium).
# Idempotent: it asks apt only for what is missing, and does nothing when all is there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  clang libclang-rt-14-dev  # libFuzzer and the sanitizers' runtimes for the fuzz targets
  libsdl2-dev        # window, input and audio of the desktop backend
  libgtest-dev libgmock-dev libbenchmark-dev
  libstb-dev         # stb_truetype and stb_image_write for the data pack and text
  fonts-dejavu-core  # the face used for lettering and the window font
  xvfb xauth         # a virtual X server for the desktop backend's tests and screenshots
  libx11-dev         # the window's real size from the X server; its icon, read back in tests
  xfonts-base        # the X fonts SDL's own message boxes are drawn with
  imagemagick        # screenshots of the real window under Xvfb
)

if [ "${1:-}" = "--web" ]; then
  packages+=(
    emscripten  # the C++ to WebAssembly compiler of the browser build
    chromium    # the headless browser the web build's test plays in
    python3 python3-selenium chromium-driver  # serves the site and drives the browser in
                                              # that test, through WebDriver
    python3-pil  # reads the headless runner's screenshots in that test
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
