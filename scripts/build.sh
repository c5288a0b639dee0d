#!/usr/bin/env bash
# Sets up the dependencies (once per machine) and builds the game and its tests into
# BUILD_DIR (default: build). Fast when nothing changed.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
prefix=$(bash scripts/setup-deps.sh)
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ] || [ "$(cat "$BUILD_DIR/.deps-prefix" 2>/dev/null)" != "$prefix" ]; then
  # A new prefix: forget where the libraries were found before.
  rm -f "$BUILD_DIR/CMakeCache.txt"
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" ${PULPSLING_CMAKE_ARGS:-} >/dev/null
  echo "$prefix" >"$BUILD_DIR/.deps-prefix"
fi
cmake --build "$BUILD_DIR"
