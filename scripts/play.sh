#!/usr/bin/env bash
# Sets everything up, builds, and starts the game. Saves go to build/saves.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec "${BUILD_DIR:-build}/pulpsling"
