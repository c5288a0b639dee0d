#!/usr/bin/env bash
# Cross-builds the Windows release's libraries with Debian's mingw-w64, as static libraries, into
# PREFIX: zlib and libpng (for SDL3_image's PNG pictures), FreeType and HarfBuzz (for SDL3_ttf's
# shaped text), SDL3, SDL3_image and SDL3_ttf, configured like the Linux release (PNG and GIF
# pictures; shaped text). Debian's SDL3 source leaves out Direct3D's compiled shaders, so SDL's
# Direct3D renderers and its GPU API are off: SDL draws with OpenGL, or in software where a
# machine has no OpenGL driver. Sound goes through WASAPI.
#
#   build-windows-libraries.sh PREFIX TOOLCHAIN_FILE SOURCES_FOLDER
# SOURCES_FOLDER holds the unpacked source packages (zlib, libpng1.6, freetype, harfbuzz,
# libsdl3, libsdl3-image, libsdl3-ttf).
set -euo pipefail
prefix="$1" toolchain="$2" sources="$3"
source "$(dirname "$0")/../lib/library-builds.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/pulpsling-windows-libraries.XXXXXX")
trap 'rm -rf "$work"' EXIT
jobs=$(nproc)
cc=x86_64-w64-mingw32-gcc-posix
cxx=x86_64-w64-mingw32-g++-posix
ar=x86_64-w64-mingw32-gcc-ar-posix
configure=(cmake -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DBUILD_SHARED_LIBS=OFF)
find_library_sources "$sources" build-windows-libraries
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include/harfbuzz"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""
export PULPSLING_WINDOWS_PREFIX="$prefix"

echo "== zlib"
build_zlib "$work" "$cc" "$ar"

echo "== libpng"
build_one "$png" "$work/b-png" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

echo "== FreeType"
# Only the OpenType font the game embeds: no compressed, coloured or web fonts.
build_one "$ft" "$work/b-ft" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

echo "== HarfBuzz, from its one-file build"
build_harfbuzz "$work" "$cxx" "$ar"

echo "== SDL3"
build_one "$sdl" "$work/b-sdl" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST_LIBRARY=OFF -DSDL_TESTS=OFF -DSDL_EXAMPLES=OFF \
  -DSDL_AUDIO=ON -DSDL_WASAPI=ON -DSDL_DISKAUDIO=ON -DSDL_DUMMYAUDIO=ON \
  -DSDL_RENDER_D3D=OFF -DSDL_RENDER_D3D11=OFF -DSDL_RENDER_D3D12=OFF -DSDL_GPU=OFF \
  -DSDL_RENDER_GPU=OFF -DSDL_VULKAN=OFF -DSDL_RENDER_VULKAN=OFF -DSDL_OPENGL=ON -DSDL_OPENGLES=OFF \
  -DSDL_RENDER_SW=ON -DSDL_OFFSCREEN=ON -DSDL_DUMMYVIDEO=ON

echo "== SDL3_image"
build_one "$img" "$work/b-img" "${sdl_image_options[@]}" -DSDLIMAGE_DEPS_SHARED=OFF -DSDLIMAGE_BACKEND_WIC=OFF \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

echo "== SDL3_ttf"
build_one "$ttf" "$work/b-ttf" "${sdl_ttf_options[@]}"

copy_library_licences
