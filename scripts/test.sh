#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, every test again
# under AddressSanitizer and UBSan (window tests included), and each fuzz target
# for a bounded number of runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHMILL_UI=ON -DGLYPHMILL_TESTS=ON -DGLYPHMILL_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The window tests too; they set their own options (tests/CMakeLists.txt).
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGLYPHMILL_SANITIZE=address,undefined \
  -DGLYPHMILL_UI=ON -DGLYPHMILL_TESTS=ON -DGLYPHMILL_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
supp=$PWD/tests/sanitizers
ASAN_OPTIONS=detect_leaks=1:suppressions=$supp/asan.supp \
  LSAN_OPTIONS=suppressions=$supp/lsan.supp \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHMILL_SANITIZE=address,undefined \
  -DGLYPHMILL_FUZZ=ON -DGLYPHMILL_UI=OFF -DGLYPHMILL_TESTS=OFF -DGLYPHMILL_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs"
for target in build-fuzz/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  work=$(mktemp -d)
  seeds=fuzz/corpus/${name#fuzz_}
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  "$target" -runs=20000 -max_len=65536 "$work"
  rm -rf "$work"
done
echo "fuzz targets: bounded runs finished"
