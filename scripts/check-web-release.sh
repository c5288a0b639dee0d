#!/usr/bin/env bash
# Checks the browser release zip the way a player and a host would meet it: unpacked, it must
# hold the page, its script and module, the README and the licence notices, weigh at most 4 MB
# once gzipped (as web servers send it), and play in Debian's headless Chromium from a server
# on 127.0.0.1 (tests/web/check.mjs, driven through puppeteer-core, installed from the npm
# registry into the cache; it downloads no browser).
#
#   check-web-release.sh ZIP [--compare-with DESKTOP_EXE]
#   check-web-release.sh ZIP --measure [--before OLD_ZIP] MODE...
#
# With --compare-with DESKTOP_EXE (the Linux developer build) the title's buttons are also
# compared with that build's (tests/web/desktop_title.py, in Xvfb). With --measure it checks
# nothing and runs the check's measuring MODE instead (tests/web/check.mjs: "--late-game 20
# --scales 1,2" for the late game's frames, points and IndexedDB transactions a second, "--ends
# 20" for the points each kind of end loses), on OLD_ZIP first when given, each line marked
# "before" or "after". Needs Chromium, Node.js and npm (installed from the distribution's
# packages where missing), Xvfb, xdotool and ImageMagick.
set -euo pipefail
ZIP=$(realpath "${1:?usage: check-web-release.sh ZIP [--compare-with DESKTOP_EXE | --measure [--before OLD_ZIP] MODE...]}")
shift
MEASURE=()
BEFORE=""
if [ "${1:-}" = "--measure" ]; then
  shift
  if [ "${1:-}" = "--before" ]; then
    BEFORE=$(realpath "$2")
    shift 2
  fi
  MEASURE=("$@")
  set --
fi
. "$(dirname "$0")/lib/release-start.sh" "$@"
MOST_GZIPPED_BYTES=$((4 * 1000 * 1000))
# Bump when tests/web/package.json's packages change in a way the lock file does not show.
CHECK_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/pulpsling/web-check-r1"


install_packages chromium unzip xvfb xdotool imagemagick python3
# Node.js may come from elsewhere than the distribution (with its own npm): only what is missing.
command -v node >/dev/null || install_packages nodejs
command -v npm >/dev/null || install_packages npm

work=$(mktemp -d /tmp/pulpsling-web-check.XXXXXX)
trap 'rm -rf "$work"' EXIT
unzip -q "$ZIP" -d "$work/unpacked"
# Game portals take a zip with the page at its top, not in a folder.
site="$work/unpacked"
[ -f "$site/index.html" ] || die "the zip has no index.html at its top level"
for file in index.html pulpsling.js pulpsling.wasm README.txt; do
  [ -f "$site/$file" ] || die "the release has no $file"
done
for notice in SDL3 SDL3_image SDL3_ttf HarfBuzz FreeType libpng zlib emscripten-runtime Comic-Neue-font; do
  [ -s "$site/licences/$notice.txt" ] || die "the release has no licence notice for $notice"
done
total=0
sizes=""
for file in index.html pulpsling.js pulpsling.wasm; do
  raw=$(stat -c %s "$site/$file")
  gzipped=$(gzip -9 -c "$site/$file" | wc -c)
  total=$((total + gzipped))
  sizes="$sizes $file $raw bytes ($gzipped gzipped);"
done
say "${sizes# } $total bytes gzipped in all"
[ "$total" -le "$MOST_GZIPPED_BYTES" ] || die "the page's files are $total bytes gzipped, more than $MOST_GZIPPED_BYTES"

# The driver, from the lock file, once; again when the lock file changes.
if ! cmp -s tests/web/package-lock.json "$CHECK_CACHE/package-lock.json" || [ ! -d "$CHECK_CACHE/node_modules" ]; then
  say "installing the browser driver (puppeteer-core) from the npm registry"
  rm -rf "$CHECK_CACHE"
  mkdir -p "$CHECK_CACHE"
  cp tests/web/package.json tests/web/package-lock.json "$CHECK_CACHE/"
  # No install scripts: the package would fetch nothing anyway, and nothing else runs.
  (cd "$CHECK_CACHE" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null) ||
    die "could not install puppeteer-core"
fi
# The check runs from a folder of its own beside the installed modules.
cp tests/web/check.mjs tests/web/languages.mjs tests/e2e/places.json "$work/"
ln -s "$CHECK_CACHE/node_modules" "$work/node_modules"

if [ ${#MEASURE[@]} -gt 0 ]; then
  if [ -n "$BEFORE" ]; then
    unzip -q "$BEFORE" -d "$work/before"
    # An older zip may hold the page in a folder rather than at its top.
    before_site="$work/before"
    [ -f "$before_site/index.html" ] || before_site=$(find "$work/before" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    node "$work/check.mjs" --site "$before_site" "${MEASURE[@]}" | sed 's/^/before: /'
  fi
  node "$work/check.mjs" --site "$site" "${MEASURE[@]}" | sed 's/^/after: /'
  exit 0
fi

reference_args=()
if [ -n "$REFERENCE" ]; then
  python3 tests/web/desktop_title.py --exe "$(realpath "$REFERENCE")" --out "$work/desktop-buttons.rgb"
  reference_args=(--reference "$work/desktop-buttons.rgb")
fi
screens="$REPO/build/e2e-screens"
mkdir -p "$screens"
node "$work/check.mjs" --site "$site" --screens "$screens" "${reference_args[@]}" ||
  die "the page does not play as it should (screenshots: $screens/web-*.png)"
say "passed"
