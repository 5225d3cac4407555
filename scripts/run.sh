#!/usr/bin/env bash
# Sets up, builds and starts Glyphmill.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHMILL_UI=ON -DGLYPHMILL_TESTS=OFF -DGLYPHMILL_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target glyphmill
exec build/Glyphmill/glyphmill
