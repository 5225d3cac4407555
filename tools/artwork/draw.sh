#!/usr/bin/env bash
# Draws the banner, navigation, splash, about and padlock pictures into
# forms/images/ and the two cursors into resources/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${ARTWORK_BUILD:-/tmp/glyphmill-artwork-build}"
cmake -S "$root/tools/artwork" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 >/dev/null
QT_QPA_PLATFORM=offscreen "$build/drawart" "$root"
