#!/usr/bin/env bash
# Builds the browser release's libraries with emscripten, as static WebAssembly libraries, into
# PREFIX: zlib and libpng (for SDL3_image's PNG pictures), FreeType and HarfBuzz (for SDL3_ttf's
# shaped text), SDL3, SDL3_image and SDL3_ttf, configured like the desktop releases (PNG and GIF
# pictures; shaped text). Runs inside the Debian 13 build root that scripts/release-web.sh makes,
# whose emscripten is new enough for SDL3; no threads, so the page needs no special headers.
#
#   build-web-libraries.sh PREFIX SOURCES_FOLDER
# SOURCES_FOLDER holds the unpacked source packages (zlib, libpng1.6, freetype, harfbuzz,
# libsdl3, libsdl3-image, libsdl3-ttf).
set -euo pipefail
prefix="$1" sources="$2"
work=$(mktemp -d /tmp/pulpsling-web-libraries.XXXXXX)
trap 'rm -rf "$work"' EXIT
jobs=$(nproc)
source_of() { find "$sources" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n 1; }
zlib=$(source_of zlib) png=$(source_of libpng1.6) ft=$(source_of freetype) hb=$(source_of harfbuzz)
sdl=$(source_of libsdl3) img=$(source_of libsdl3-image) ttf=$(source_of libsdl3-ttf)
for src in "$zlib" "$png" "$ft" "$hb" "$sdl" "$img" "$ttf"; do
  [ -n "$src" ] || { echo "build-web-libraries: a source package is missing in $sources" >&2; exit 1; }
done
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include/harfbuzz"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""

build_one() {
  local src="$1" build="$2"; shift 2
  emcmake cmake -S "$src" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$build" -j "$jobs"
  cmake --install "$build"
}

echo "== zlib"
mkdir -p "$work/zlib"
for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
  inftrees trees uncompr zutil; do
  emcc -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$zlib/$file.c" -o "$work/zlib/$file.o"
done
emar rcs "$prefix/lib/libz.a" "$work"/zlib/*.o
cp "$zlib/zlib.h" "$zlib/zconf.h" "$prefix/include/"

echo "== libpng"
build_one "$png" "$work/b-png" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

echo "== FreeType"
# Only the OpenType font the game embeds: no compressed, coloured or web fonts.
build_one "$ft" "$work/b-ft" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

echo "== HarfBuzz, from its one-file build"
em++ -std=c++11 -O2 -fno-exceptions -fno-rtti -fno-threadsafe-statics \
  -DHAVE_FREETYPE=1 -DHAVE_FT_GET_VAR_BLEND_COORDINATES=1 -DHAVE_FT_SET_VAR_BLEND_COORDINATES=1 \
  -DHAVE_FT_DONE_MM_VAR=1 -DHAVE_FT_GET_TRANSFORM=1 -I"$prefix/include/freetype2" \
  -c "$hb/src/harfbuzz.cc" -o "$work/harfbuzz.o"
emar rcs "$prefix/lib/libharfbuzz.a" "$work/harfbuzz.o"
cp "$hb"/src/hb.h "$hb"/src/hb-*.h "$prefix/include/harfbuzz/"
hb_version=$(sed -n 's/^#define HB_VERSION_STRING "\(.*\)"/\1/p' "$hb/src/hb-version.h")
cat >"$prefix/lib/pkgconfig/harfbuzz.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: harfbuzz
Description: HarfBuzz text shaping library (static, one-file build)
Version: $hb_version
Requires.private: freetype2
Libs: -L\${libdir} -lharfbuzz
Cflags: -I\${includedir}/harfbuzz
PC

echo "== SDL3"
build_one "$sdl" "$work/b-sdl" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST_LIBRARY=OFF -DSDL_TESTS=OFF -DSDL_EXAMPLES=OFF \
  -DSDL_PTHREADS=OFF -DSDL_AUDIO=ON -DSDL_RENDER_SW=ON -DSDL_OPENGLES=ON

echo "== SDL3_image"
build_one "$img" "$work/b-img" \
  -DSDLIMAGE_VENDORED=OFF -DSDLIMAGE_DEPS_SHARED=OFF -DSDLIMAGE_SAMPLES=OFF -DSDLIMAGE_TESTS=OFF \
  -DSDLIMAGE_BACKEND_STB=OFF -DSDLIMAGE_PNG=ON -DSDLIMAGE_GIF=ON \
  -DSDLIMAGE_AVIF=OFF -DSDLIMAGE_JPG=OFF -DSDLIMAGE_JXL=OFF -DSDLIMAGE_TIF=OFF -DSDLIMAGE_WEBP=OFF \
  -DSDLIMAGE_BMP=OFF -DSDLIMAGE_LBM=OFF -DSDLIMAGE_PCX=OFF -DSDLIMAGE_PNM=OFF -DSDLIMAGE_QOI=OFF \
  -DSDLIMAGE_SVG=OFF -DSDLIMAGE_TGA=OFF -DSDLIMAGE_XCF=OFF -DSDLIMAGE_XPM=OFF -DSDLIMAGE_XV=OFF \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

echo "== SDL3_ttf"
build_one "$ttf" "$work/b-ttf" \
  -DSDLTTF_VENDORED=OFF -DSDLTTF_SAMPLES=OFF -DSDLTTF_HARFBUZZ=ON -DSDLTTF_PLUTOSVG=OFF \
  -DSDLTTF_FREETYPE_SHARED=OFF -DSDLTTF_HARFBUZZ_SHARED=OFF

# The licences of what gets linked in.
mkdir -p "$prefix/licences"
cp "$sdl/LICENSE.txt" "$prefix/licences/SDL3.txt"
cp "$img/LICENSE.txt" "$prefix/licences/SDL3_image.txt"
cp "$ttf/LICENSE.txt" "$prefix/licences/SDL3_ttf.txt"
cp "$hb/COPYING" "$prefix/licences/HarfBuzz.txt"
cat "$ft/LICENSE.TXT" "$ft/docs/FTL.TXT" >"$prefix/licences/FreeType.txt"
cp "$png/LICENSE" "$prefix/licences/libpng.txt"
cp "$zlib/LICENSE" "$prefix/licences/zlib.txt"
