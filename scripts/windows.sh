#!/usr/bin/env bash
# Builds Pelmora's parts without Qt for 64-bit Windows and tests them under Wine:
#  1. installs what is missing: MinGW-w64 (POSIX threads), Wine, NASM, MinGW's zlib, and a source
#     entry for Debian's packages (scripts/setup.sh --windows);
#  2. builds libjpeg-turbo, libpng, pugixml and PCRE2 from Debian's source packages with the same
#     cross compiler into a folder outside the checkout (PELMORA_WINDOWS_DEPS_DIR, by default
#     ~/.cache/pelmora/windows-deps; each marked done as NAME_VERSION.done), which later runs and
#     other clones reuse while Debian's version stays the same; googletest from Debian's
#     googletest package (/usr/src/googletest);
#  3. builds the detector and its tests (TRegularFile's among them), the system's calls for saving
#     a file (system/) and their tests, pelmora-detect.exe and its ZIP package into
#     build-windows/pelmora/ (cmake/windows-mingw.cmake);
#  4. runs under Wine (a prefix in a temporary folder) the detector's tests, with its vector code
#     and with its portable code, and the system's tests; pelmora-detect.exe on every picture of
#     data/, on damaged ones and on files it refuses, comparing its output, messages and exit
#     status with the Linux pelmora-detect's (built into build/ when missing): identical, byte for
#     byte (tests/tools/compare_tools_test.sh); and the package's program unpacked elsewhere.
# Exits non-zero on any failure; prints where pelmora-detect.exe and its package are.
# Usage: scripts/windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-windows
mingw=x86_64-w64-mingw32

scripts/setup.sh --windows

# ---- 2. The dependencies, from Debian's sources.
# Outside the checkout, so that a fresh clone (the CI's) builds them only when Debian's version
# changes, as ccache keeps the compiler's work.
deps_root=${PELMORA_WINDOWS_DEPS_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/pelmora/windows-deps}
mkdir -p "$deps_root"
prefix=$deps_root/prefix
# The version of a source package as Debian would give it now: the name of its .dsc.
source_version() {
  apt-get source --print-uris -qq "$1" | sed -n "s/.* \\($1_[^ ]*\\)\\.dsc .*/\\1/p" | sed -n 1p
}

build_dependency() {  # build_dependency PACKAGE CMAKE_ARGUMENTS...
  local package=$1 key
  shift
  key=$(source_version "$package")
  [ -n "$key" ] || { echo "windows.sh: no source package $package (is deb-src set up?)" >&2; return 1; }
  if [ -f "$deps_root/$key.done" ]; then
    echo "-- $key: built before"
    return 0
  fi
  echo "-- $key: building from Debian's source package"
  local work=$deps_root/work/$package
  rm -rf "$work"
  mkdir -p "$work"
  (cd "$work" && apt-get source -qq "$package" >/dev/null 2>&1)
  local source
  source=$(find "$work" -mindepth 1 -maxdepth 1 -type d | sed -n 1p)
  cmake -S "$source" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-mingw.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/configure.log"
  cmake --build "$work/build" -j2 >"$work/build.log"
  cmake --install "$work/build" >"$work/install.log"
  # The licence texts, for the package of the tool.
  mkdir -p "$prefix/licences/$package"
  cp "$source/debian/copyright" "$prefix/licences/$package/copyright"
  rm -f "$deps_root/$package"_*.done
  touch "$deps_root/$key.done"
  rm -rf "$work"
}

dependencies() {
  build_dependency libjpeg-turbo -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
    -DWITH_JAVA=OFF -DCMAKE_INSTALL_DEFAULT_LIBDIR=lib
  build_dependency libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY=/usr/$mingw/lib/libz.a
  build_dependency pugixml -DPUGIXML_BUILD_TESTS=OFF
  build_dependency pcre2 -DPCRE2_BUILD_PCRE2_8=ON -DPCRE2_BUILD_PCRE2GREP=OFF \
    -DPCRE2_BUILD_TESTS=OFF -DPCRE2_SUPPORT_LIBBZ2=OFF -DPCRE2_SUPPORT_LIBZ=OFF \
    -DPCRE2_SUPPORT_LIBREADLINE=OFF -DPCRE2_SUPPORT_LIBEDIT=OFF
  # Its headers declare the functions as a DLL's unless told the library is static.
  local pc=$prefix/lib/pkgconfig/libpcre2-8.pc
  grep -q PCRE2_STATIC "$pc" || sed -i 's/^Cflags: .*/& -DPCRE2_STATIC/' "$pc"
  # googletest as Debian ships its sources; built with the program's tests.
  local gtest
  gtest=$(dpkg-query -W -f='${Version}' googletest)
  echo "-- googletest $gtest: from /usr/src/googletest"
}
dependencies

# ---- 3. Pelmora's parts without Qt.
if command -v ccache >/dev/null && [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
fi
# Only the dependencies built here, never the build machine's own libraries.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
cmake -S . -B "$out/pelmora" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-mingw.cmake" \
  -DCMAKE_PREFIX_PATH="$prefix" -DPELMORA_BUILD_APP=OFF -DPELMORA_BUILD_TESTS=ON \
  -DPELMORA_GOOGLETEST_SOURCES=/usr/src/googletest -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DPELMORA_WINDOWS_DEPS="$prefix" -DZLIB_LIBRARY=/usr/$mingw/lib/libz.a >/dev/null
cmake --build "$out/pelmora" -j2
# The package: a ZIP that installs by unpacking (resources/windows/package.cmake).
(cd "$out/pelmora" && cpack -G ZIP >/dev/null)
package=$(ls "$out"/pelmora/pelmora-detect-*-windows-x86_64.zip)
tool=$out/pelmora/bin/pelmora-detect.exe

# ---- 4. Under Wine.
wine_home=$(mktemp -d)
trap 'rm -rf "$wine_home"' EXIT
# No Mono or Gecko installers: nothing here needs them, and nothing may be downloaded.
export WINEPREFIX=$wine_home/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
wine wineboot --init >/dev/null 2>&1 || true
failures=0
run_test() {  # run_test NAME PROGRAM ARGUMENTS...
  local name=$1
  shift
  echo "-- $name"
  if ! "$@"; then
    echo "FAIL $name"
    failures=$((failures + 1))
  fi
}
run_test "detector's tests under Wine" wine "$out/pelmora/bin/detector_tests.exe" --gtest_brief=1
run_test "detector's tests under Wine, portable code" \
  env PELMORA_PORTABLE_CODE=1 wine "$out/pelmora/bin/detector_tests.exe" --gtest_brief=1
run_test "system's tests under Wine (saving a file)" wine "$out/pelmora/bin/system_tests.exe" \
  --gtest_brief=1

# The Linux tool, to compare with.
if [ ! -x build/bin/pelmora-detect ]; then
  PELMORA_BUILD_DIR=build scripts/build.sh --target pelmora-detect >/dev/null
fi
run_test "pelmora-detect.exe against the Linux tool" \
  sh tests/tools/compare_tools_test.sh build/bin/pelmora-detect "$tool" data
# The package unpacked elsewhere: its program finds its cascade and answers as the build's does.
unpacked() {
  local folder=$wine_home/unpacked
  mkdir -p "$folder"
  (cd "$folder" && cmake -E tar xf "$package")
  local program
  program=$(ls "$folder"/pelmora-detect-*/bin/pelmora-detect.exe)
  for file in README.txt licences/pelmora/LICENSE licences/libjpeg-turbo/copyright \
      licences/libpng1.6/copyright licences/pugixml/copyright licences/pcre2/copyright \
      share/pelmora/haarcascade_frontalface_default.xml; do
    [ -f "$(dirname "$program")/../$file" ] || { echo "no $file in the package"; return 1; }
  done
  # Nothing but the system's own libraries is needed beside it.
  local dlls
  dlls=$($mingw-objdump -p "$program" | sed -n 's/.*DLL Name: //p' | tr 'A-Z' 'a-z' |
    grep -vxE 'kernel32.dll|advapi32.dll|msvcrt.dll|shell32.dll|user32.dll' || true)
  [ -z "$dlls" ] || { echo "the program needs $dlls"; return 1; }
  wine "$program" data/grace_hopper_512x512.jpg > "$folder/unpacked.out"
  wine "$tool" data/grace_hopper_512x512.jpg > "$folder/built.out"
  cmp "$folder/unpacked.out" "$folder/built.out"
}
run_test "the package unpacked, under Wine" unpacked
# The Wine server of the temporary prefix ends before the prefix goes.
wineserver -k 2>/dev/null || true
echo "pelmora-detect for Windows: $tool"
echo "its package: $package"
if [ $failures -ne 0 ]; then
  echo "windows.sh: $failures failed"
  exit 1
fi
echo "windows.sh: all passed"
