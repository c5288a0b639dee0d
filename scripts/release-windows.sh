#!/usr/bin/env bash
# Builds the Windows release: dist/pulpsling-<version>-windows-x86_64.zip, one folder with a single
# self-contained pulpsling.exe (every library, picture, sound and the font inside; the icon,
# version and manifest as resources; a windowed program, so no console window opens), the
# licence notices and a README for Windows players, and beside the folder the .itch.toml that
# tells itch.io's app what to start. scripts/release.sh runs this after the
# Linux release (scripts/release-linux.sh).
#
# Cross-compiled here with Debian's mingw-w64 (gcc 12, the posix thread flavour). The libraries
# are built once from Debian's source packages (scripts/release/build-windows-libraries.sh) and
# cached beside the Linux release's (~/.cache/pulpsling/windows-*); later runs only rebuild the
# game. The finished zip is checked by scripts/check-windows-release.sh, under Wine; with
# --compare-with EXE the check also compares the title's pixels with that (Linux) build.
#
#   release-windows.sh [--compare-with EXE]
set -euo pipefail
. "$(dirname "$0")/lib/release-start.sh" "$@"

# Bump RECIPE when the libraries are built differently, so that an old cache is not reused.
RECIPE=1
CACHE="${PULPSLING_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pulpsling/windows-r$RECIPE}"
PREFIX="$CACHE/prefix"
TOOLCHAIN="$REPO/cmake/windows-cross.cmake"

NAME="pulpsling-$VERSION-windows-x86_64"

host_tools() {
  command -v apt-get >/dev/null || die "making the Windows release needs a Debian or Ubuntu system"
  # The compilers and the archiver; Wine and the rest run the finished program for its check
  # (Openbox, a window manager, for the fullscreen start).
  install_packages g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
    mingw-w64-x86-64-dev cmake ninja-build pkgconf zip unzip debian-archive-keyring dpkg-dev \
    wine wine64 xvfb xdotool x11-utils openbox imagemagick python3 python3-fonttools fonts-noto-cjk
}

build_libraries() {
  [ -f "$PREFIX/.complete" ] && return 0
  rm -rf "$CACHE"
  mkdir -p "$CACHE"
  local work
  work=$(mktemp -d "${TMPDIR:-/tmp}/pulpsling-windows-sources.XXXXXX")
  # Debian 13's sources, as the Linux builds use; a package whose files the archive cannot give
  # right now is taken from Debian 12 instead.
  fetch_debian_sources "$work" "trixie bookworm" zlib libpng1.6 freetype harfbuzz libsdl3 libsdl3-image libsdl3-ttf
  say "cross-building zlib, libpng, FreeType, HarfBuzz, SDL3, SDL3_image and SDL3_ttf (about five minutes, once)"
  logged "$CACHE/libraries.log" bash scripts/release/build-windows-libraries.sh "$PREFIX" "$TOOLCHAIN" "$work/src"
  rm -rf "$work"
  touch "$PREFIX/.complete"
}

build_game() {
  local font="${PULPSLING_FONT_FILE:-/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf}"
  [ -f "$font" ] || die "font not found: $font (install fonts-comic-neue or set PULPSLING_FONT_FILE)"
  say "cross-building the game for Windows"
  copy_work_tree "$REPO" "$CACHE/game-src"
  local toolchain="$CACHE/game-src/cmake/windows-cross.cmake"
  # A build folder configured with the toolchain from elsewhere (a clone since removed) keeps
  # looking for it there: it is made anew.
  if [ -f "$CACHE/game/CMakeCache.txt" ] &&
    ! grep -q "^CMAKE_TOOLCHAIN_FILE:[A-Z]*=$toolchain\$" "$CACHE/game/CMakeCache.txt"; then
    rm -rf "$CACHE/game"
  fi
  local configure=(
    cmake -S "$CACHE/game-src" -B "$CACHE/game" -G Ninja -Wno-dev
    -DCMAKE_BUILD_TYPE=Release
    # From the kept copy of the sources, whose path stays: CMake remembers the toolchain file's
    # path in the kept build folder, and the clone this run started from may be gone next time.
    -DCMAKE_TOOLCHAIN_FILE="$toolchain"
    -DPULPSLING_WINDOWS_PREFIX="$PREFIX"
    -DCMAKE_PREFIX_PATH="$PREFIX"
    -DPULPSLING_BUILD_TESTS=OFF
    -DPULPSLING_FONT_FILE="$font"
    # Everything static, the C++ and thread runtimes included: the program needs only Windows.
    "-DCMAKE_EXE_LINKER_FLAGS=-static -static-libgcc -static-libstdc++ -s"
  )
  PKG_CONFIG_LIBDIR="$PREFIX/lib/pkgconfig" logged "$CACHE/game-configure.log" "${configure[@]}"
  logged "$CACHE/game-build.log" cmake --build "$CACHE/game" --target pulpsling
  refuse_warnings "$CACHE/game-build.log" Windows
}

package() {
  local stage="$CACHE/stage/$NAME"
  rm -rf "$CACHE/stage"
  mkdir -p "$stage/licences"
  cp "$CACHE/game/pulpsling.exe" "$stage/pulpsling.exe"
  # Windows players open it with Notepad: line ends as Windows has them.
  sed 's/$/\r/' "$REPO/scripts/release/README-windows.txt" >"$stage/README.txt"
  cp "$PREFIX"/licences/*.txt "$stage/licences/"
  cp /usr/share/doc/fonts-comic-neue/copyright "$stage/licences/Comic-Neue-font.txt"
  cp /usr/share/doc/fonts-noto-cjk/copyright "$stage/licences/Noto-Sans-CJK-font.txt"
  # The C and thread runtimes linked in from mingw-w64.
  cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licences/mingw-w64-runtime.txt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/GCC-runtime.txt"
  local file
  for file in "$stage"/licences/*.txt; do sed -i 's/\r*$/\r/' "$file"; done
  write_itch_manifest "$CACHE/stage/.itch.toml" "$NAME/pulpsling.exe"
  mkdir -p "$REPO/dist"
  rm -f "$REPO/dist/$NAME.zip.new"
  (cd "$CACHE/stage" && TZ=UTC zip -q -r -X -9 "$REPO/dist/$NAME.zip.new" .itch.toml "$NAME")
  mv "$REPO/dist/$NAME.zip.new" "$REPO/dist/$NAME.zip"
}

host_tools
build_libraries
build_game
package
reference_args=()
[ -n "$REFERENCE" ] && reference_args=(--compare-with "$REFERENCE")
bash scripts/check-windows-release.sh "dist/$NAME.zip" "${reference_args[@]}" >&2
python3 scripts/check-portal-upload.py "dist/$NAME.zip" >&2
say "done in $SECONDS s: dist/$NAME.zip ($(du -k "dist/$NAME.zip" | cut -f1) KiB)"
echo "dist/$NAME.zip"
