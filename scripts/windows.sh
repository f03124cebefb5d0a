#!/usr/bin/env bash
# Builds the Windows version in build-windows/: redizor.exe cross-compiled with mingw-w64 (one
# static file), the data pack (made by the native build's generator: the same bytes on every
# host), a portable zip and the installer RedizorSetup.exe (NSIS). Installs what is missing:
# mingw-w64 and nsis, and wine for the test (tests/windows/wine_test.sh).
#   bash scripts/windows.sh setup   only installs what is missing (fails when it cannot)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${REDIZOR_BUILD_DIR:-$root/build}
out=${REDIZOR_WINDOWS_BUILD_DIR:-$root/build-windows}

bash "$root/scripts/setup.sh"  # the native build that makes the data pack
packages=(
  g++-mingw-w64-x86-64 nsis zip  # the cross compiler, the installer's maker, the portable zip
  wine wine64 xdotool            # the test: the program under Wine, keys and clicks sent to it
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ "${1:-}" = setup ] && exit 0

# The data pack and the icon, from the native generator.
REDIZOR_TARGETS=redizor_data_pack bash "$root/scripts/build.sh"
cmake -S "$root" -B "$out/cmake" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DREDIZOR_WINDOWS_ICON="$build/device/Program Files/Redizor/redizor.ico" \
  >/dev/null
cmake --build "$out/cmake" -j"$(nproc)" --target redizor
x86_64-w64-mingw32-strip -o "$out/redizor.exe" "$out/cmake/redizor.exe"
if x86_64-w64-mingw32-objdump -p "$out/redizor.exe" | grep "DLL Name" |
  grep -viE "(kernel32|user32|gdi32|winmm|msvcrt)\.dll"; then
  echo "redizor.exe needs a DLL that Windows does not have" >&2
  exit 1
fi

# What is shipped: the program, its data pack, the lettering's face, and a word on them.
version=$(sed -n 's/^project(redizor VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
stage=$out/Redizor
rm -rf "$stage"
mkdir -p "$stage"
cp "$out/redizor.exe" "$stage/"
cp -r "$build/device" "$stage/device"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$stage/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$stage/DejaVuSans-license.txt"
sed 's/$/\r/' "$root/packaging/windows/README.txt" >"$stage/README.txt"
rm -f "$out/Redizor-$version-windows.zip"
(cd "$out" && zip -qr "Redizor-$version-windows.zip" Redizor)
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$out/RedizorSetup.exe" \
  "$root/packaging/windows/redizor.nsi"
ls -l "$out/redizor.exe" "$out/Redizor-$version-windows.zip" "$out/RedizorSetup.exe"
