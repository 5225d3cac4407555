#!/usr/bin/env bash
# The Visual Editor's three heavy pages on the shared 1000 x 750 photograph,
# each beside its peer in the same run:
#   HTML page  - the editor's web view loading and laying out the page it
#                wrote, against `chromium --headless --screenshot` of that same
#                page file;
#   picture    - the editor drawing and showing the picture, against img2txt's
#                TGA of the same picture at the same 2000 x 750 characters;
#   RTF page   - the editor showing the page (no peer: the figures are its
#                time after the output is built and its longest block).
# Time and peak memory (the sum of VmHWM over every process of a side, its
# helpers included) come from bench/peakrun.py. Needs a build with
# -DGLYPHMILL_BENCH=ON -DGLYPHMILL_UI=ON in build/ (or $BUILD) and the peers
# of bench/setup.sh. Starts its own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
photo=$(bench/setup.sh)
editor=$build/bench/bench_editor
run=bench/peakrun.py
out=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$out"' EXIT

display=:${DISPLAY_NUMBER:-97}
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)

echo "== picture page (font 8 points) =="
echo -n "editor:  "; "$run" "$editor" picture "$photo" 2>/dev/null | tr '\n' ' '; echo
echo -n "img2txt: "; "$run" sh -c "img2txt -W 2000 -H 750 -f tga '$photo' > '$out/peer.tga'" 2>/dev/null; echo

echo "== RTF page (font 8 points) =="
echo -n "editor:  "; "$run" "$editor" rtf "$photo" 2>/dev/null | tr '\n' ' '; echo

echo "== HTML page (font 8 points) =="
# The editor keeps its page: the peer loads the very same file.
echo -n "editor:   "; KEEP_PAGE_IN=$out "$run" "$editor" html "$photo" 2>/dev/null | tr '\n' ' '; echo
page=$(ls "$out"/*.html | head -1)
echo -n "chromium: "
"$run" chromium --headless "${sandbox[@]}" --disable-gpu --window-size=1200,900 \
  --screenshot="$out/peer.png" "file://$page" 2>/dev/null | tr '\n' ' '; echo
