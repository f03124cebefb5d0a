#!/usr/bin/env bash
# The browser build: a static site in build-web/site (index.html, redizor.js, redizor.wasm,
# redizor.data, the app manifest, its icons and the service worker) that any static web server
# can serve (over HTTPS, or on localhost, for the service worker).
#   bash scripts/web.sh               installs what is missing, builds the site
#   bash scripts/web.sh serve [PORT]  builds it and serves it on http://127.0.0.1:PORT/ (8000)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${REDIZOR_BUILD_DIR:-$root/build}
web=${REDIZOR_WEB_BUILD_DIR:-$root/build-web}
bash "$root/scripts/setup.sh" --web

# Debian's emscripten runs on the machine's Node.js, which may be a build that does not look in
# Debian's own module folder, where emscripten's JavaScript dependencies are.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# The pictures and sounds are drawn by the data-pack generator, a desktop program.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target redizor_data_pack

emcmake cmake -S "$root" -B "$web" -DCMAKE_BUILD_TYPE=Release \
  -DREDIZOR_WEB_DEVICE_DIR="$build/device" \
  -DREDIZOR_WEB_ICONS_DIR="$build/web-icons" >/dev/null
cmake --build "$web" -j"$(nproc)"

# The service worker caches every file of the site under a name that carries a hash of their
# content: a build that changes any of them reaches the installed game on its next start.
site=$web/site
files=$(cd "$site" && find . -maxdepth 1 -type f ! -name sw.js -printf '%P\n' | LC_ALL=C sort)
hash=$(cd "$site" && cat $files | sha256sum | cut -c1-16)
sed -e "s/@HASH@/$hash/" -e "s/@FILES@/$(printf "'%s', " $files | sed 's/, $//')/" \
  "$root/platform/web/sw.js" >"$site/sw.js"
echo "The site is in $site (cache redizor-$hash)"

if [ "${1:-}" = "serve" ]; then
  port=${2:-8000}
  echo "Serving it on http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server --bind 127.0.0.1 --directory "$web/site" "$port"
fi
