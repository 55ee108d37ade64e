#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Pelmora need, when missing.
# Usage: scripts/setup.sh [--bench] [--fuzz]
set -euo pipefail

packages=(
  cmake g++ pkg-config clang-format ccache
  qt6-base-dev qt6-l10n-tools qt6-translations-l10n
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  # The "good" set brings the clips' vp8enc and webmmux, the "base" set their opusenc.
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  libpugixml-dev libpcre2-dev libjpeg62-turbo-dev libpng-dev
  libgtest-dev libgmock-dev
  opencv-data fonts-ipafont-gothic xvfb xauth x11-utils libc-l10n
  appstream appstream-compose desktop-file-utils dpkg-dev lintian python3 man-db libglib2.0-bin
)
for arg in "$@"; do
  case "$arg" in
    --bench) packages+=(libbenchmark-dev libopencv-dev) ;;
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
