#!/usr/bin/env bash
# Sets up the dependencies (once per machine) and builds the game and its tests into
# BUILD_DIR (default: build). Fast when nothing changed.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
prefix=$(bash scripts/setup-deps.sh)
# With ccache on the machine, every clone shares one cache of object files: a fresh clone of
# an unchanged tree (as CI makes) compiles nothing again. Paths are taken relative to the clone,
# so the cache does not care where a clone lies.
launcher=()
if command -v ccache >/dev/null; then
  cache="${PULPSLING_CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/pulpsling/ccache}"
  wrapper="env;CCACHE_DIR=$cache;CCACHE_BASEDIR=$(pwd);CCACHE_NOHASHDIR=true;CCACHE_MAXSIZE=3G;ccache"
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER="$wrapper" -DCMAKE_CXX_COMPILER_LAUNCHER="$wrapper")
fi
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ] || [ "$(cat "$BUILD_DIR/.deps-prefix" 2>/dev/null)" != "$prefix" ]; then
  # A new prefix: forget where the libraries were found before.
  rm -f "$BUILD_DIR/CMakeCache.txt"
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" "${launcher[@]}" ${PULPSLING_CMAKE_ARGS:-} >/dev/null
  echo "$prefix" >"$BUILD_DIR/.deps-prefix"
fi
cmake --build "$BUILD_DIR"
