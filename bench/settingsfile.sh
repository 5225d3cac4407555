#!/usr/bin/env bash
# Counts what one start and one close of the main window do to "ASCII.ini":
# opens (of the file and of its temporary files), renames onto it and syncs,
# as strace sees them. The first run makes the file; the second is counted.
# Usage: bench/settingsfile.sh [build folder]
set -euo pipefail
build=${1:-build}
driver=$build/bench/bench_startclose
[ -x "$driver" ] || { echo "build $driver first (GLYPHMILL_UI and GLYPHMILL_BENCH on)"; exit 1; }
command -v strace >/dev/null || { echo "strace is missing: run bench/setup.sh"; exit 1; }
export QT_QPA_PLATFORM=offscreen
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r resources/. "$folder"/
"$driver" "$folder" >/dev/null 2>&1
# A file older than the clock tick of its reading, as between two runs.
sleep 1
log=$folder/strace.log
"$driver" "$folder" 2>/dev/null
strace -f -qq -e trace=openat,open,rename,renameat,renameat2,fdatasync,fsync -y -o "$log" "$driver" "$folder" >/dev/null 2>&1
opens=$(grep -cE 'open(at)?\(.*ASCII\.ini"' "$log" || true)
temporary=$(grep -cE 'open(at)?\(.*ASCII\.ini\.[A-Za-z0-9]+"' "$log" || true)
renames=$(grep -cE 'rename(at2?)?\(.*ASCII\.ini"' "$log" || true)
syncs=$(grep -cE 'f(data)?sync\([0-9]+<[^>]*ASCII\.ini' "$log" || true)
echo "ASCII.ini: opened $opens, temporary files opened $temporary (opens in all $((opens + temporary))), renamed onto $renames, synced $syncs"
