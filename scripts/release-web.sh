#!/usr/bin/env bash
# Builds the browser release: dist/pulpsling-<version>-web.zip, one folder with index.html,
# pulpsling.js and pulpsling.wasm (every picture, sound and the font inside the module), the web
# app manifest, its icons and the service worker that keeps the files for offline play, the
# licence notices and a README for whoever hosts it. scripts/release.sh
# runs this after the desktop releases.
#
# Built with Debian 13's emscripten inside a Debian 13 build root made once with debootstrap
# (Debian 12's emscripten is too old for SDL3). The root and the libraries, built from Debian's
# source packages (scripts/release/build-web-libraries.sh), are cached beside the other releases'
# (~/.cache/pulpsling/web-*); later runs only rebuild the game. The finished zip is checked by
# scripts/check-web-release.sh in headless Chromium; with --compare-with EXE the check also
# compares the title's pixels with that (desktop) build. Needs root (debootstrap and chroot).
#
#   release-web.sh [--compare-with EXE]
set -euo pipefail
. "$(dirname "$0")/lib/release-start.sh" "$@"
. scripts/lib/letters-font.sh

# Bump RECIPE when the build root is made differently, so that an old cache is not reused; bump
# LIBRARIES_RECIPE when only the libraries are built differently: they alone are made again, in
# the same build root.
RECIPE=1
LIBRARIES_RECIPE=4
BASE_RELEASE=trixie
CACHE="${PULPSLING_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pulpsling/web-$BASE_RELEASE-r$RECIPE}"
ROOT="$CACHE/root"
PREFIX=/opt/pulpsling-web   # inside the build root

NAME="pulpsling-$VERSION-web"

in_root() { run_in_root "$ROOT" "$@"; }

host_tools() {
  [ "$(id -u)" -eq 0 ] || die "making the browser release needs root (debootstrap and chroot)"
  command -v apt-get >/dev/null || die "making the browser release needs a Debian or Ubuntu system"
  # scripts/check-web-release.sh installs what it needs to check the finished page.
  install_packages debootstrap debian-archive-keyring dpkg-dev zip python3-fonttools fonts-noto-cjk
}

# A Debian 13 system in a folder, with emscripten and the build tools.
make_build_root() {
  [ -f "$CACHE/.root-complete" ] && return 0
  rm -rf "$CACHE"
  mkdir -p "$CACHE"
  say "making a Debian 13 build root with emscripten (about two minutes, once)"
  # g++ builds the asset generator, which runs in the root while the game is built.
  make_debian_root "$ROOT" "$BASE_RELEASE" "$CACHE" emscripten cmake ninja-build pkgconf python3 g++
  touch "$CACHE/.root-complete"
}

build_libraries() {
  [ "$(cat "$ROOT$PREFIX/.complete" 2>/dev/null)" = "$LIBRARIES_RECIPE" ] && return 0
  local work="$ROOT/build/web-sources"
  rm -rf "$work" "$ROOT$PREFIX"
  mkdir -p "$work"
  # Debian 13's sources, as the other builds use; a package whose files the archive cannot give
  # right now is taken from Debian 12 instead.
  fetch_debian_sources "$work" "trixie bookworm" zlib libpng1.6 freetype harfbuzz libsdl3 libsdl3-image libsdl3-ttf
  cp "$REPO/scripts/release/build-web-libraries.sh" "$REPO/scripts/lib/library-builds.sh" "$work/"
  say "building zlib, libpng, FreeType, HarfBuzz, SDL3, SDL3_image and SDL3_ttf for the browser (about three minutes, once)"
  logged "$CACHE/libraries.log" in_root bash /build/web-sources/build-web-libraries.sh "$PREFIX" /build/web-sources/src
  rm -rf "$work"
  echo "$LIBRARIES_RECIPE" >"$ROOT$PREFIX/.complete"
}

build_game() {
  local font="${PULPSLING_FONT_FILE:-/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf}"
  [ -f "$font" ] || die "font not found: $font (install fonts-comic-neue or set PULPSLING_FONT_FILE)"
  copy_work_tree "$REPO" "$ROOT/build/game-src"
  cp "$font" "$ROOT/build/ComicNeue-Regular.otf"
  cut_letters_font "$font" "$ROOT/build/letters.otf"
  say "building the game for the browser"
  local configure=(
    emcmake cmake -S /build/game-src -B /build/game -G Ninja -Wno-dev
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_PREFIX_PATH="$PREFIX"
    -DCMAKE_FIND_ROOT_PATH="$PREFIX"
    -DPULPSLING_BUILD_TESTS=OFF
    -DPULPSLING_FONT_FILE=/build/ComicNeue-Regular.otf
    -DPULPSLING_LETTERS_CUT_FILE=/build/letters.otf
    # The asset generator runs here, built with the root's own compiler (emscripten's clang).
    -DPULPSLING_BUILD_MACHINE_CXX=/usr/bin/g++
  )
  logged "$CACHE/game-configure.log" in_root "${configure[@]}"
  logged "$CACHE/game-build.log" in_root cmake --build /build/game --target pulpsling
  if grep -q "warning:" "$CACHE/game-build.log"; then
    grep -B2 -A6 "warning:" "$CACHE/game-build.log" >&2
    die "the browser build has compiler warnings"
  fi
}

package() {
  local stage="$CACHE/stage/$NAME"
  rm -rf "$CACHE/stage"
  mkdir -p "$stage/licences"
  local page_files=(index.html pulpsling.js pulpsling.wasm manifest.webmanifest icon-192.png icon-512.png
                    icon-maskable-512.png)
  for file in "${page_files[@]}"; do
    cp "$ROOT/build/game/$file" "$stage/"
  done
  # The service worker keeps this version's files under a name of their own: a digest of them.
  local version
  version=$(cd "$stage" && cat "${page_files[@]}" | sha256sum | cut -c1-16)
  sed "s/@PAGE_VERSION@/$version/" "$ROOT/build/game/service-worker.js" >"$stage/service-worker.js"
  cp "$REPO/scripts/release/README-web.txt" "$stage/README.txt"
  cp "$ROOT$PREFIX"/licences/*.txt "$stage/licences/"
  cp /usr/share/doc/fonts-comic-neue/copyright "$stage/licences/Comic-Neue-font.txt"
  cp /usr/share/doc/fonts-noto-cjk/copyright "$stage/licences/Noto-Sans-CJK-font.txt"
  # What emscripten links in of its own: its C and C++ libraries and the page's runtime.
  cp "$ROOT/usr/share/doc/emscripten/copyright" "$stage/licences/emscripten-runtime.txt"
  mkdir -p "$REPO/dist"
  rm -f "$REPO/dist/$NAME.zip.new"
  # The page at the zip's top, as game portals take it.
  (cd "$stage" && TZ=UTC zip -q -r -X -9 "$REPO/dist/$NAME.zip.new" .)
  mv "$REPO/dist/$NAME.zip.new" "$REPO/dist/$NAME.zip"
}

host_tools
make_build_root
build_libraries
build_game
package
reference_args=()
[ -n "$REFERENCE" ] && reference_args=(--compare-with "$REFERENCE")
bash scripts/check-web-release.sh "dist/$NAME.zip" "${reference_args[@]}" >&2
python3 scripts/check-portal-upload.py "dist/$NAME.zip" >&2
say "done in $SECONDS s: dist/$NAME.zip ($(du -k "dist/$NAME.zip" | cut -f1) KiB)"
echo "dist/$NAME.zip"
