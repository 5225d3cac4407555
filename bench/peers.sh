#!/usr/bin/env bash
# Whole jobs side by side with the peers on the shared 1000 x 750
# photograph, whole process each (read the picture, build, write):
#   our HTML page     against  jp2a --colors --html at 2000 x 750
#   our text          against  jp2a at 2000 x 750
#   our RTF           against  our HTML (the writers' target)
#   our picture (BMP) against  img2txt -f tga
# Run from the source tree after a build with -DGLYPHMILL_BENCH=ON; BUILD
# names the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
photo=$(bench/setup.sh | tail -n 1)
driver=${BUILD:-build}/bench/glyphmill_job
[ -x "$driver" ] || { echo "build $driver first (cmake --build ${BUILD:-build} --target glyphmill_job)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

runs=${RUNS:-20}
# Every run writes a new file, as a first save does (replacing a file also
# syncs it to disk, which the peers never do).
fresh="rm -f $out/page.html $out/jp2a.html $out/text.txt $out/jp2a.txt $out/art.rtf $out/art.bmp $out/img2txt.tga"
hyperfine --warmup 3 --runs "$runs" -N --prepare "$fresh" --export-markdown "$out/jobs.md" \
  -n "glyphmill html" "$driver html $photo $out/page.html" \
  -n "jp2a html" "jp2a --colors --html --size=2000x750 --output=$out/jp2a.html $photo" \
  -n "glyphmill text" "$driver text $photo $out/text.txt" \
  -n "jp2a text" "jp2a --size=2000x750 --output=$out/jp2a.txt $photo" \
  -n "glyphmill rtf" "$driver rtf $photo $out/art.rtf"
hyperfine --warmup 1 --runs "$(( (runs + 3) / 4 ))" -N --prepare "$fresh" --export-markdown "$out/pictures.md" \
  -n "glyphmill bmp" "$driver bmp $photo $out/art.bmp" \
  -n "img2txt tga" "sh -c 'img2txt -W 2000 -H 750 -f tga $photo > $out/img2txt.tga'"
cat "$out/jobs.md" "$out/pictures.md"
ls -l "$out" | awk 'NR > 1 { print $5, $9 }'
