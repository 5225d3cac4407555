#!/usr/bin/env bash
# Installs the peers and tools the benchmark comparisons need (never needed by
# the program or its tests) and makes the 1000 x 750 photograph they share.
# Prints the photograph's path.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(jp2a caca-utils imagemagick chromium xvfb xauth strace hyperfine)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# A blurred fractal: smooth areas and many colours, like a photograph.
data=build/bench-data
photo=$data/photo-1000x750.jpg
if [ ! -f "$photo" ]; then
  mkdir -p "$data"
  convert -seed 7 -size 1000x750 plasma:fractal -blur 0x3 -quality 90 "$photo"
fi
echo "$photo"
