#!/usr/bin/env bash
# Installs what building and testing Vantrel needs on Debian 12 (idempotent:
# on a machine that has it all, nothing is fetched). Each name is a package
# Debian 12 installs under that name, so the check below finds it. Xvfb,
# x11-utils (xwininfo, xprop) and openbox let the tests show windows on an X
# display framed by a window manager.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev qt6-svg-dev libgl-dev qt6-image-formats-plugins
  libgtest-dev googletest libbenchmark-dev
  poppler-utils fonts-liberation fonts-dejavu-core fonts-comic-neue
  xvfb xauth x11-utils openbox desktop-file-utils
  clang-format
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
