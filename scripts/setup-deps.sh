#!/usr/bin/env bash
# Makes SDL3, SDL3_image and SDL3_ttf available to the build, once per machine.
#
# Where CMake can already find all three (a newer distribution, or the user's own install)
# this does nothing. Otherwise, on Debian or Ubuntu, it installs the build tools, fetches the
# Debian 13 ("trixie") source packages through a private apt configuration (the system's own
# sources are left untouched), builds them into a versioned prefix under the user's cache
# folder, and reuses that prefix on every later run.
#
# Prints the prefix to use as CMAKE_PREFIX_PATH on its last line of standard output
# (empty when the libraries are found elsewhere).
#
# With --with-test-tools it also installs what the test suites run with: an X server and
# input tool for the end-to-end tests, a sound server (PulseAudio) for them to stop and
# start again, ImageMagick for their screenshots, clang for the
# sanitizer and fuzzing builds, ccache to compile a fresh clone of an unchanged tree at once.
set -euo pipefail
cd "$(dirname "$0")/.."

SDL_SERIES="3.2"
# Bump RECIPE when the libraries are built differently, so that an older build is not reused.
RECIPE=3
PREFIX="${PULPSLING_DEPS_PREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/pulpsling/deps-$SDL_SERIES-r$RECIPE}"
STAMP="$PREFIX/.complete"

. scripts/lib/messages.sh
. scripts/lib/debian-archive.sh

# Packages the game's build and tests need from the distribution.
BUILD_PACKAGES=(
  cmake ninja-build pkgconf g++ dpkg-dev xz-utils
  libx11-dev libxext-dev libxrandr-dev libxcursor-dev libxfixes-dev libxi-dev
  libxss-dev libxtst-dev libxkbcommon-dev libwayland-dev wayland-protocols libdecor-0-dev
  libgl-dev libegl-dev libgles-dev
  libasound2-dev libpulse-dev libpipewire-0.3-dev
  libpng-dev libfreetype-dev libharfbuzz-dev zlib1g-dev
  fonts-comic-neue fonts-noto-cjk python3-fonttools
  libgtest-dev libgmock-dev libbenchmark-dev
)

TEST_PACKAGES=(
  xvfb xdotool x11-utils iproute2 imagemagick python3 weston libdecor-0-plugin-1-cairo openbox
  pulseaudio pulseaudio-utils
  clang libclang-rt-14-dev
  ccache
)

system_has_sdl3() {
  command -v pkg-config >/dev/null || return 1
  pkg-config --atleast-version="$SDL_SERIES" sdl3 2>/dev/null &&
    pkg-config --exists sdl3-image sdl3-ttf 2>/dev/null
}

build_one() {
  local src="$1" build="$2"; shift 2
  cmake -S "$src" -B "$build" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_INSTALL_LIBDIR=lib "$@" >"$build.log" 2>&1 ||
    { tail -n 30 "$build.log" >&2; die "configuring $(basename "$src") failed (log: $build.log)"; }
  cmake --build "$build" >>"$build.log" 2>&1 ||
    { tail -n 30 "$build.log" >&2; die "building $(basename "$src") failed (log: $build.log)"; }
  cmake --install "$build" >>"$build.log" 2>&1 ||
    { tail -n 30 "$build.log" >&2; die "installing $(basename "$src") failed (log: $build.log)"; }
}

build_all() {
  WORK_DIR=$(mktemp -d "${TMPDIR:-/tmp}/pulpsling-deps.XXXXXX")
  trap 'rm -rf "$WORK_DIR"' EXIT
  local work="$WORK_DIR"
  fetch_debian_sources "$work" trixie libsdl3 libsdl3-image libsdl3-ttf
  local sdl img ttf
  sdl=$(source_dir "$work/src" libsdl3)
  img=$(source_dir "$work/src" libsdl3-image)
  ttf=$(source_dir "$work/src" libsdl3-ttf)
  [ -n "$sdl" ] && [ -n "$img" ] && [ -n "$ttf" ] || die "source packages did not unpack as expected in $work/src"
  rm -rf "$PREFIX"
  mkdir -p "$PREFIX"

  say "building $(basename "$sdl") (about two minutes)"
  build_one "$sdl" "$work/b-sdl" \
    -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST_LIBRARY=OFF -DSDL_TESTS=OFF -DSDL_EXAMPLES=OFF \
    -DSDL_AUDIO=ON -DSDL_WAYLAND=ON -DSDL_WAYLAND_LIBDECOR=ON -DSDL_VULKAN=OFF -DSDL_GPU=OFF -DSDL_RENDER_GPU=OFF \
    -DSDL_RENDER_VULKAN=OFF -DSDL_KMSDRM=OFF -DSDL_X11=ON -DSDL_OFFSCREEN=ON -DSDL_DUMMYVIDEO=ON \
    -DSDL_OPENGL=ON -DSDL_OPENGLES=ON -DSDL_RENDER_SW=ON -DSDL_IBUS=OFF -DSDL_DBUS=OFF \
    -DSDL_PIPEWIRE=ON -DSDL_PIPEWIRE_SHARED=ON -DSDL_PULSEAUDIO=ON -DSDL_PULSEAUDIO_SHARED=ON \
    -DSDL_ALSA=ON -DSDL_ALSA_SHARED=ON -DSDL_DISKAUDIO=ON -DSDL_DUMMYAUDIO=ON -DSDL_JACK=OFF -DSDL_SNDIO=OFF
  say "building $(basename "$img")"
  build_one "$img" "$work/b-img" \
    -DBUILD_SHARED_LIBS=ON -DSDLIMAGE_VENDORED=OFF -DSDLIMAGE_SAMPLES=OFF -DSDLIMAGE_TESTS=OFF \
    -DSDLIMAGE_BACKEND_STB=OFF -DSDLIMAGE_PNG=ON -DSDLIMAGE_GIF=ON \
    -DSDLIMAGE_AVIF=OFF -DSDLIMAGE_JPG=OFF -DSDLIMAGE_JXL=OFF -DSDLIMAGE_TIF=OFF -DSDLIMAGE_WEBP=OFF \
    -DSDLIMAGE_BMP=OFF -DSDLIMAGE_LBM=OFF -DSDLIMAGE_PCX=OFF -DSDLIMAGE_PNM=OFF -DSDLIMAGE_QOI=OFF \
    -DSDLIMAGE_SVG=OFF -DSDLIMAGE_TGA=OFF -DSDLIMAGE_XCF=OFF -DSDLIMAGE_XPM=OFF -DSDLIMAGE_XV=OFF
  say "building $(basename "$ttf")"
  build_one "$ttf" "$work/b-ttf" \
    -DBUILD_SHARED_LIBS=ON -DSDLTTF_VENDORED=OFF -DSDLTTF_SAMPLES=OFF -DSDLTTF_HARFBUZZ=ON \
    -DSDLTTF_PLUTOSVG=OFF
  touch "$STAMP"
  say "installed into $PREFIX"
}

main() {
  if [ "${1:-}" = "--with-test-tools" ] && command -v apt-get >/dev/null; then
    install_packages "${TEST_PACKAGES[@]}"
  fi
  if [ -f "$STAMP" ]; then
    install_packages "${BUILD_PACKAGES[@]}"
    echo "$PREFIX"
    return 0
  fi
  if [ -z "${PULPSLING_FORCE_DEPS_BUILD:-}" ] && system_has_sdl3; then
    say "SDL3, SDL3_image and SDL3_ttf are already installed"
    echo ""
    return 0
  fi
  command -v apt-get >/dev/null ||
    die "SDL3 >= $SDL_SERIES with SDL3_image and SDL3_ttf are not installed, and this is not a Debian or Ubuntu system; install them and build by hand (see README.md)"
  install_packages "${BUILD_PACKAGES[@]}"
  build_all
  echo "$PREFIX"
}

main "$@"
