#!/usr/bin/env bash
# Makes the README's screenshots again from today's game: the title, and play with a hired kid,
# as the end-to-end scenarios that play them in a real X server take them (tests/e2e/e2e.py), so
# the README never shows an older game.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
bash scripts/build.sh >&2
rm -f "$BUILD_DIR/e2e-screens/title.png" "$BUILD_DIR/e2e-screens/play-with-kid.png"
ctest --test-dir "$BUILD_DIR" -R '^e2e\.(first_run|hire_kid)$' --output-on-failure >&2
cp "$BUILD_DIR/e2e-screens/title.png" docs/title-screen.png
cp "$BUILD_DIR/e2e-screens/play-with-kid.png" docs/play-screen.png
echo "docs/title-screen.png docs/play-screen.png"
