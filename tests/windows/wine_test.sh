#!/usr/bin/env bash
# The Windows build (scripts/windows.sh) under Wine, in a fresh prefix: its headless runner
# traces and draws as the Linux build does, its installer installs a program that runs on the
# installed data pack, and its real window (under Xvfb) opens, shows the title at a whole
# scale, takes a key and a click, refuses a second copy, closes, shows the game's message
# boxes, and uninstalls cleanly.
#   bash tests/windows/wine_test.sh [BUILD_WINDOWS_DIR [NATIVE_BUILD_DIR]]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
win=${1:-$root/build-windows}
build=${2:-$root/build}
tmp=$(mktemp -d)
export WINEPREFIX=$tmp/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb=""
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
# Wine takes the screen's size when it starts: the X server comes first.
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$tmp/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$tmp/display")
wineboot -i >/dev/null 2>&1
# The Windows programs run on drive C:, where a Unix path (say, Linux's own font) means nothing;
# they reach the test's files on drive Z:, which is /.
win_run() { (cd "$WINEPREFIX/drive_c" && wine "$@"); }

# Runs SESSION headless on Linux and with the Windows program EXE (its data pack found beside
# it), screenshots at PASSES; traces and pictures must be the same bytes.
same_run() {
  local session=$1 passes=$2 exe=$3 name=$4
  mkdir -p "$tmp/linux-$session" "$tmp/$name-$session"
  "$build/redizor" --headless --device "$build/device" --script "$root/tests/sessions/$session.txt" \
    --trace "$tmp/linux-$session.json" --screenshot-dir "$tmp/linux-$session" --screenshot-at "$passes"
  win_run "$exe" --headless --script "Z:$root/tests/sessions/$session.txt" \
    --trace "Z:$tmp/$name-$session.json" --screenshot-dir "Z:$tmp/$name-$session" \
    --screenshot-at "$passes" 2>/dev/null ||
    fail "$name: the headless run of $session"
  cmp "$tmp/linux-$session.json" "$tmp/$name-$session.json" || fail "$name: the trace of $session"
  for p in ${passes//,/ }; do
    cmp "$tmp/linux-$session/pass$p.png" "$tmp/$name-$session/pass$p.png" ||
      fail "$name: the screenshot of $session at pass $p"
  done
}

echo "-- the portable folder: traces and screenshots (a round, the ranking's lettering) as on Linux"
same_run tour 5,400,1300 "$win/Redizor/redizor.exe" portable
same_run round_keys 200 "$win/Redizor/redizor.exe" portable

echo "-- the installer, silent, into C:\\Games\\Redizor; the installed program on its data pack"
wine "$win/RedizorSetup.exe" /S '/D=C:\Games\Redizor'
installed=$WINEPREFIX/drive_c/Games/Redizor
same_run tour 1300 "$installed/redizor.exe" installed
links=$(find "$WINEPREFIX/drive_c/users" -name Redizor.lnk | wc -l)
[ "$links" = 1 ] || fail "the Start menu entry ($links found)"

echo "-- the window under Xvfb: title, scale, a key and a click, a second copy, closing"
win_run "$installed/redizor.exe" --record "Z:$tmp/played.txt" >/dev/null 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --name '^Redizor$' | head -1) || fail "no window titled Redizor"
sleep 2
# The largest whole scale that fits 1280 x 1024 with room for a title bar is 3.
import -window "$window" "$tmp/window.png"
size=$(identify -format %wx%h "$tmp/window.png")
[ "$size" = 720x879 ] || fail "the window is $size, not 240 x 293 at scale 3"
convert "$tmp/linux-tour/pass5.png" -scale 300% "$tmp/title3.png"
# The title's fish swim: most of the picture, not all, is the first frame's.
differing=$(compare -metric AE "$tmp/window.png" "$tmp/title3.png" null: 2>&1 || true)
[ "${differing%%.*}" -lt $((720 * 879 / 10)) ] || fail "the window shows $differing pixels off the title"
timeout 30 wine "$installed/redizor.exe" >/dev/null 2>&1 || fail "a second copy's exit code"
[ "$(xdotool search --name '^Redizor$' | wc -l)" = 1 ] || fail "a second copy opened a window"
xdotool windowfocus --sync "$window" key Right
# Full screen: the picture at scale 3 centred on the 1280 x 1024 screen, from (280, 72).
xdotool key F11
sleep 1
size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {print w "x" $2}')
[ "$size" = 1280x1024 ] || fail "F11: the window is $size, not the whole screen"
xdotool mousemove --window "$window" $((280 + 46)) $((72 + 679)) click 1  # Start: pixel (15, 226)
sleep 1
xdotool key alt+F4
wait "$game" || fail "the window's exit code"
for line in "keydown 39" "keyup 39" "pendown 15 226" "penup 15 226" "close"; do
  grep -q "^[0-9]* $line\$" "$tmp/played.txt" || fail "the recording lacks '$line'"
done

# Without its registry the game says so in its own two boxes, each waiting for OK, then ends.
mkdir -p "$tmp/broken/Program Files"
win_run "$installed/redizor.exe" --device "Z:$tmp/broken" >/dev/null 2>&1 &
game=$!
for caption in Message "Can't load this image1!"; do
  box=$(timeout 30 xdotool search --sync --name "^$caption\$" | head -1) || fail "no box '$caption'"
  xdotool windowfocus --sync "$box" key Return
done
status=0
wait "$game" || status=$?
[ "$status" = 1 ] || fail "without its registry the game ended with $status, not 1"

echo "-- the uninstaller removes what was installed"
wine "$installed/uninstall.exe" /S
for _ in $(seq 100); do [ -e "$installed" ] || break; sleep 0.2; done
[ ! -e "$installed" ] || fail "C:\\Games\\Redizor is still there: $(ls "$installed")"
[ "$(find "$WINEPREFIX/drive_c/users" -name Redizor.lnk | wc -l)" = 0 ] || fail "the Start menu entry stays"
echo "the Windows build passed under Wine"
