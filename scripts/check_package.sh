#!/usr/bin/env bash
# Builds the Debian package from a build folder (default build/) and checks it: the binary, the
# data pack, the desktop entry, the manual page and every hicolor icon are in it, and the
# libraries the binary links are among its dependencies. Then the binary unpacked from it runs
# headless for a few passes with no --device, on the data pack it finds beside itself.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${REDIZOR_BUILD_DIR:-$root/build}}

rm -f "$build"/redizor_*.deb
(cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1) || {
  cat "$build/cpack.log"
  echo "package check: cpack failed" >&2
  exit 1
}
debs=("$build"/redizor_*.deb)
deb=${debs[0]}

# dpkg-deb -c prints mode, owner, size, date and time before each path, which may hold spaces.
listing=$(dpkg-deb -c "$deb" | sed -E 's/^([^ ]+ +){5}//')
wanted=(
  ./usr/bin/redizor
  ./usr/share/redizor/device/registry.txt
  "./usr/share/redizor/device/Program Files/Redizor/redizor.ico"
  "./usr/share/redizor/device/Program Files/Redizor/redizor.png"
  ./usr/share/applications/redizor.desktop
  ./usr/share/man/man6/redizor.6
)
for size in 16 32 48 64 128 256; do
  wanted+=("./usr/share/icons/hicolor/${size}x${size}/apps/redizor.png")
done
missing=0
for path in "${wanted[@]}"; do
  if ! grep -Fxq -- "$path" <<<"$listing"; then
    echo "package check: $path is not in $(basename "$deb")" >&2
    missing=1
  fi
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libstb0; do
  if [[ ",$depends" != *" $library"* && ",$depends" != *",$library"* ]]; then
    echo "package check: Depends lacks $library: $depends" >&2
    missing=1
  fi
done
[ "$missing" -eq 0 ] || exit 1

# Unpacked into a scratch root, with no device folder named and an empty home, the binary must
# find the data pack through its own place (bin/../share/redizor/device).
(
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  dpkg -x "$deb" "$scratch/root"
  mkdir "$scratch/home"
  prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:[A-Z]*=//p' "$build/CMakeCache.txt")
  if [ -e "$prefix/share/redizor/device" ]; then
    echo "package check: note: $prefix/share/redizor/device exists and is looked in first"
  fi
  env -u REDIZOR_DEVICE -u XDG_DATA_HOME HOME="$scratch/home" \
    timeout 60 "$scratch/root/usr/bin/redizor" --headless --passes 50 || {
    echo "package check: the unpacked binary did not run on its own data pack" >&2
    exit 1
  }
)
echo "package check passed: $(basename "$deb") ($(grep -c . <<<"$listing") entries)"
