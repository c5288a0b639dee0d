#!/usr/bin/env bash
# Builds the Linux release: dist/pulpsling-<version>-linux-x86_64.tar.gz, one folder with a
# single self-contained executable, its desktop entry, metainfo and icon, the licence notices and
# a short README, and beside the folder the .itch.toml that tells itch.io's app what to start;
# and dist/pulpsling_<version>_amd64.deb, the same program as a Debian package
# (scripts/release/build-debian-package.sh). scripts/release.sh runs this first of the three.
#
# The executable links SDL3, SDL3_image, SDL3_ttf, HarfBuzz, FreeType, libpng, zlib, Brotli and
# the C++ runtime statically, so it needs nothing but the C library. To run on every desktop
# from Debian 11 and Ubuntu 20.04 on, it is built against Debian 11's C library, inside a
# Debian 11 build root made once with debootstrap. SDL loads X11, Wayland, libdecor and OpenGL
# when the game starts, so the one file runs under either display server.
#
# The build root and the static libraries are made once and cached beside the developer
# dependencies (~/.cache/pulpsling/release-*); later runs only rebuild the game. Needs root
# (debootstrap and chroot) on Debian or Ubuntu. The finished release is checked before this
# prints its paths: the tarball by scripts/check-linux-release.sh (with --compare-with EXE also
# the title's pixels against that build of the game, the developer build), the package by
# scripts/check-debian-package.sh, the desktop entry, metainfo and Flatpak manifest by
# scripts/check-store-files.sh, and both downloads' layout by scripts/check-portal-upload.py.
#
#   release-linux.sh [--compare-with EXE]
set -euo pipefail
. "$(dirname "$0")/lib/release-start.sh" "$@"
. scripts/lib/letters-font.sh

# Bump RECIPE when the build root or the static libraries are made differently, so that old
# caches are not reused.
RECIPE=2
BASE_RELEASE=bullseye
CACHE="${PULPSLING_RELEASE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pulpsling/release-$BASE_RELEASE-r$RECIPE}"
ROOT="$CACHE/root"
STATIC_PREFIX=/opt/pulpsling-static   # inside the build root

NAME="pulpsling-$VERSION-linux-x86_64"
DEB="pulpsling_${VERSION}_amd64.deb"
ID=io.github.pulpsling.Pulpsling

ROOT_PACKAGES=(
  build-essential cmake ninja-build pkg-config xz-utils ca-certificates
  libx11-dev libxext-dev libxrandr-dev libxcursor-dev libxfixes-dev libxi-dev libxss-dev
  libxtst-dev libxkbcommon-dev libwayland-dev wayland-protocols
  libgl-dev libegl-dev libgles-dev libasound2-dev libpulse-dev
  libpng-dev libfreetype-dev zlib1g-dev libbrotli-dev
)

in_root() { run_in_root "$ROOT" "$@"; }

host_tools() {
  [ "$(id -u)" -eq 0 ] || die "making the release needs root (debootstrap and chroot)"
  command -v apt-get >/dev/null || die "making the release needs a Debian or Ubuntu system"
  # The last ones run and check the finished release: the game in a real X server, the package's
  # lint, the store files' validators and the Flatpak manifest's YAML.
  install_packages debootstrap debian-archive-keyring git binutils xvfb xdotool imagemagick python3 \
    dpkg-dev lintian appstream desktop-file-utils python3-yaml python3-fonttools fonts-noto-cjk
}

# A Debian 11 system in a folder, with the compilers and the static and development libraries.
make_build_root() {
  [ -f "$CACHE/.root-complete" ] && return 0
  rm -rf "$CACHE"
  mkdir -p "$CACHE"
  say "making a Debian 11 build root (about two minutes, once)"
  make_debian_root "$ROOT" "$BASE_RELEASE" "$CACHE" "${ROOT_PACKAGES[@]}"

  # Debian 11 has no libdecor (window decorations on GNOME's Wayland), and a PipeWire older than
  # SDL asks for. SDL loads both at run time and only needs their headers and library names to
  # build, so take those from this machine's own release.
  local debs
  local borrowed=(libdecor-0-dev libdecor-0-0 libpipewire-0.3-dev libpipewire-0.3-0 libspa-0.2-dev)
  debs=$(mktemp -d)
  chmod 755 "$debs"
  (cd "$debs" && apt-get download -qq "${borrowed[@]}" >/dev/null 2>&1) ||
    { apt-get update -qq && (cd "$debs" && apt-get download -qq "${borrowed[@]}" >/dev/null); }
  local deb
  for deb in "$debs"/*.deb; do dpkg-deb -x "$deb" "$ROOT"; done
  rm -rf "$debs"
  in_root test -f /usr/include/libdecor-0/libdecor.h || die "libdecor's header did not unpack into the build root"
  in_root test -f /usr/include/pipewire-0.3/pipewire/pipewire.h || die "PipeWire's headers did not unpack into the build root"
  touch "$CACHE/.root-complete"
}

# SDL3, SDL3_image, SDL3_ttf and HarfBuzz as static libraries, from Debian 13's sources, built
# inside the root against its old C library.
build_static_libraries() {
  [ -f "$ROOT$STATIC_PREFIX/.complete" ] && return 0
  local work="$ROOT/build/static"
  rm -rf "$work" "$ROOT$STATIC_PREFIX"
  mkdir -p "$work"
  fetch_debian_sources "$work" trixie libsdl3 libsdl3-image libsdl3-ttf harfbuzz
  local sdl img ttf hb
  sdl=$(source_dir "$work/src" libsdl3)
  img=$(source_dir "$work/src" libsdl3-image)
  ttf=$(source_dir "$work/src" libsdl3-ttf)
  hb=$(source_dir "$work/src" harfbuzz)
  [ -n "$sdl" ] && [ -n "$img" ] && [ -n "$ttf" ] && [ -n "$hb" ] ||
    die "source packages did not unpack as expected in $work/src"
  sdl=${sdl#"$ROOT"} img=${img#"$ROOT"} ttf=${ttf#"$ROOT"} hb=${hb#"$ROOT"}
  mkdir -p "$ROOT$STATIC_PREFIX"
  cp "$REPO/scripts/release/build-static-libraries.sh" "$REPO/scripts/lib/library-builds.sh" "$work/"
  say "building HarfBuzz, SDL3, SDL3_image and SDL3_ttf as static libraries (about five minutes, once)"
  logged "$CACHE/static-libraries.log" in_root bash /build/static/build-static-libraries.sh \
    "$STATIC_PREFIX" "$hb" "$sdl" "$img" "$ttf"

  # Keep the licences of what gets linked in; the sources themselves are not needed again.
  local licences="$ROOT$STATIC_PREFIX/licences"
  mkdir -p "$licences"
  cp "$ROOT$sdl/LICENSE.txt" "$licences/SDL3.txt"
  cp "$ROOT$img/LICENSE.txt" "$licences/SDL3_image.txt"
  cp "$ROOT$ttf/LICENSE.txt" "$licences/SDL3_ttf.txt"
  cp "$ROOT$hb/COPYING" "$licences/HarfBuzz.txt"
  cp "$ROOT/usr/share/doc/libfreetype6/copyright" "$licences/FreeType.txt"
  cp "$ROOT/usr/share/doc/libpng16-16/copyright" "$licences/libpng.txt"
  cp "$ROOT/usr/share/doc/zlib1g/copyright" "$licences/zlib.txt"
  cp "$ROOT/usr/share/doc/libbrotli1/copyright" "$licences/Brotli.txt"
  rm -rf "$work"
  touch "$ROOT$STATIC_PREFIX/.complete"
}

# The game from this work tree, built inside the root. The build folder is kept, so a second
# run recompiles only what changed.
build_game() {
  local font="${PULPSLING_FONT_FILE:-/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf}"
  [ -f "$font" ] || die "font not found: $font (install fonts-comic-neue or set PULPSLING_FONT_FILE)"
  [ -f /usr/share/doc/fonts-comic-neue/copyright ] ||
    die "the font's licence is missing: /usr/share/doc/fonts-comic-neue/copyright (install fonts-comic-neue)"
  copy_work_tree "$REPO" "$ROOT/build/game-src"
  cp "$font" "$ROOT/build/ComicNeue-Regular.otf"
  cut_letters_font "$font" "$ROOT/build/letters.otf"
  say "building the game against Debian 11's C library"
  local configure=(
    cmake -S /build/game-src -B /build/game -G Ninja -Wno-dev
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_PREFIX_PATH="$STATIC_PREFIX"
    -DCMAKE_SKIP_RPATH=ON
    # Debian's static archives, not its shared libraries, wherever a package looks for these.
    -DPNG_LIBRARY_RELEASE=/usr/lib/x86_64-linux-gnu/libpng16.a
    -DZLIB_LIBRARY_RELEASE=/usr/lib/x86_64-linux-gnu/libz.a
    -DFREETYPE_LIBRARY_RELEASE=/usr/lib/x86_64-linux-gnu/libfreetype.a
    -DPULPSLING_BUILD_TESTS=OFF
    -DPULPSLING_FONT_FILE=/build/ComicNeue-Regular.otf
    -DPULPSLING_LETTERS_CUT_FILE=/build/letters.otf
    -DCMAKE_EXE_LINKER_FLAGS="-static-libstdc++ -static-libgcc -s"
    # FreeType's static library needs these after it on the link line.
    "-DCMAKE_CXX_STANDARD_LIBRARIES=-l:libpng16.a -l:libz.a -l:libbrotlidec.a -l:libbrotlicommon.a -lm"
  )
  logged "$CACHE/game-configure.log" in_root "${configure[@]}"
  logged "$CACHE/game-build.log" in_root cmake --build /build/game --target pulpsling
  refuse_warnings "$CACHE/game-build.log" Linux
  # Debian 11's own loader binds every symbol now: the program runs with its C library.
  local unresolved
  unresolved=$(in_root env LD_BIND_NOW=1 ldd -r /build/game/pulpsling 2>&1 | grep -E "not found|undefined symbol" || true)
  [ -z "$unresolved" ] || die "the program does not link on Debian 11: $unresolved"
}

package() {
  local stage="$CACHE/stage/$NAME"
  rm -rf "$CACHE/stage"
  mkdir -p "$stage/licences"
  cp "$ROOT/build/game/pulpsling" "$stage/pulpsling"
  cp "$REPO/assets/files/icon.png" "$stage/$ID.png"
  cp "$REPO/packaging/$ID.desktop" "$REPO/packaging/$ID.metainfo.xml" "$stage/"
  cp "$REPO/scripts/release/README.txt" "$stage/README.txt"
  cp "$ROOT$STATIC_PREFIX"/licences/*.txt "$stage/licences/"
  cp /usr/share/doc/fonts-comic-neue/copyright "$stage/licences/Comic-Neue-font.txt"
  cp "$LETTERS_LICENCE" "$stage/licences/Noto-Sans-CJK-font.txt"
  chmod 755 "$stage/pulpsling"
  write_itch_manifest "$CACHE/stage/.itch.toml" "$NAME/pulpsling"
  mkdir -p "$REPO/dist"
  tar -C "$CACHE/stage" --owner=0 --group=0 --numeric-owner -czf "$REPO/dist/$NAME.tar.gz.new" .itch.toml "$NAME"
  mv "$REPO/dist/$NAME.tar.gz.new" "$REPO/dist/$NAME.tar.gz"
  say "making the Debian package from the same program"
  bash scripts/release/build-debian-package.sh "$stage" "$VERSION" "$REPO/dist/$DEB"
  dpkg-deb --fsys-tarfile "$REPO/dist/$DEB" | tar -xO ./usr/games/pulpsling | cmp -s - "$stage/pulpsling" ||
    die "the package's program is not the tarball's"
}

host_tools
make_build_root
build_static_libraries
build_game
package
reference_args=()
[ -n "$REFERENCE" ] && reference_args=(--compare-with "$REFERENCE")
bash scripts/check-linux-release.sh "dist/$NAME.tar.gz" "${reference_args[@]}" >&2
python3 scripts/check-portal-upload.py "dist/$NAME.tar.gz" >&2
bash scripts/check-store-files.sh >&2
bash scripts/check-debian-package.sh "dist/$DEB" >&2
say "done in $SECONDS s: dist/$NAME.tar.gz ($(du -k "dist/$NAME.tar.gz" | cut -f1) KiB), dist/$DEB ($(du -k "dist/$DEB" | cut -f1) KiB)"
echo "dist/$NAME.tar.gz"
echo "dist/$DEB"
