#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Pelmora need, when missing.
# Usage: scripts/setup.sh [--bench] [--fuzz] [--windows]
# --windows adds what scripts/windows.sh needs: MinGW-w64 (POSIX threads), Wine, NASM, MinGW's
# zlib, googletest's sources, and a source entry for Debian's packages (apt-get source).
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
    --windows)
      packages+=(g++-mingw-w64-x86-64-posix wine wine64 libz-mingw-w64-dev nasm googletest)
      windows=1
      ;;
  esac
done

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Debian's source packages, which windows.sh builds for Windows: the same archive as the binary
# packages, as a deb-src entry of its own.
update_needed=0
source_list=/etc/apt/sources.list.d/pelmora-sources.sources
if [ "${windows:-0}" = 1 ] && ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list \
    /etc/apt/sources.list.d/; then
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" \
    "Suites: $codename $codename-updates" "Components: main" \
    "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
    "${sudo_cmd[@]}" tee "$source_list" >/dev/null
  update_needed=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  [ $update_needed = 1 ] && "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  exit 0
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
