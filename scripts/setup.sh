#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need,
# and configures the build. Quick when nothing is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-webengine-dev libgl-dev
  libjpeg62-turbo-dev libgif-dev
  fonts-liberation fonts-dejavu-core xfonts-base
  libgtest-dev libgmock-dev libbenchmark-dev
  unrtf clang libclang-rt-14-dev
  gsettings-desktop-schemas libglib2.0-bin
  libfontconfig-dev libreoffice-writer-nogui poppler-utils xchm xdg-utils chromium
  xvfb xauth twm
  fonts-urw-base35 fonts-terminus-otb
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
