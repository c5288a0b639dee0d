#!/usr/bin/env bash
# Sets everything up, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
mkdir -p "${BUILD_DIR:-build}/test-screens"
PULPSLING_TEST_PNG_DIR="$(pwd)/${BUILD_DIR:-build}/test-screens" \
  ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j2
