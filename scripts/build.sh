#!/usr/bin/env bash
# Installs what is missing, then configures and builds Pelmora into build/ with two jobs.
# Usage: scripts/build.sh [--target NAME]... [CMAKE_ARGUMENTS...]
# Each --target builds only that target (and what it needs) instead of everything; the other
# arguments go to CMake's configure step. PELMORA_BUILD_DIR names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
while [ $# -ge 2 ] && [ "$1" = --target ]; do
  targets+=(--target "$2")
  shift 2
done
setup_flags=()
for arg in "$@"; do
  case "$arg" in
    -DPELMORA_BUILD_BENCH=ON) setup_flags+=(--bench) ;;
    -DPELMORA_FUZZ=ON) setup_flags+=(--fuzz) ;;
  esac
done
scripts/setup.sh "${setup_flags[@]}"
# A compiler cache, where one is installed, makes rebuilds after a merge or a branch switch quick.
if command -v ccache >/dev/null && [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
  # Paths below the checkout are hashed relative to it, and the build folder's own path not at
  # all (debugging information then names the folder of the first build), so that clones and
  # worktrees share hits.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
fi
cmake -S . -B "${PELMORA_BUILD_DIR:-build}" "$@" >/dev/null
cmake --build "${PELMORA_BUILD_DIR:-build}" -j2 "${targets[@]}"
