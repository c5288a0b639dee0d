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
lib="$(dirname "$0")/library-builds.sh"
[ -f "$lib" ] || lib="$(dirname "$0")/../lib/library-builds.sh"
source "$lib"
work=$(mktemp -d /tmp/pulpsling-web-libraries.XXXXXX)
trap 'rm -rf "$work"' EXIT
jobs=$(nproc)
configure=(emcmake cmake -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)
find_library_sources "$sources" build-web-libraries
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include/harfbuzz"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""

echo "== zlib"
build_zlib "$work" emcc emar -DHAVE_UNISTD_H -DHAVE_STDARG_H

echo "== libpng"
build_one "$png" "$work/b-png" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

echo "== FreeType"
# Only the OpenType font the game embeds: no compressed, coloured or web fonts.
build_one "$ft" "$work/b-ft" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

echo "== HarfBuzz, from its one-file build"
build_harfbuzz "$work" em++ emar

echo "== SDL3, its pixel loops in WebAssembly SIMD"
# Where the browser has no graphics card, SDL's software renderer draws every frame, and nearly
# all of its time goes to blending pictures onto the window (at 2 pixels a point the late game
# spent three quarters of each frame there, at half the frame rate). SDL has SSE4.1 versions of
# those loops, chosen at run time on x86 processors only; emscripten compiles SSE4.1 to
# WebAssembly SIMD, which every current browser runs. Two lines let SDL see that: its intrinsics
# header accepts emscripten with SSE4.1 switched on, and its processor check answers from the
# compiler's switches there, as it already does on Elbrus. They blend exactly as SDL's x86
# loops do on the desktop. MMX and AVX stay off (emscripten has no MMX; its AVX is emulated).
sed -i 's/^#if defined(__x86_64__) || defined(_M_X64) || defined(__i386__) || defined(_M_IX86)$/& || (defined(__EMSCRIPTEN__) \&\& defined(__SSE4_1__))/' \
  "$sdl/include/SDL3/SDL_intrin.h"
sed -i 's/^#ifdef __e2k__$/#if defined(__e2k__) || defined(__EMSCRIPTEN__)/' "$sdl/src/cpuinfo/SDL_cpuinfo.c"
grep -q '(defined(__EMSCRIPTEN__) && defined(__SSE4_1__))' "$sdl/include/SDL3/SDL_intrin.h" &&
  [ "$(grep -c '^#if defined(__e2k__) || defined(__EMSCRIPTEN__)$' "$sdl/src/cpuinfo/SDL_cpuinfo.c")" -ge 3 ] ||
  { echo "build-web-libraries: SDL's intrinsics header or processor check changed; the SIMD lines did not apply" >&2; exit 1; }
# SDL hands each software frame to the canvas by copying it into an ImageData and then setting
# every pixel's alpha byte in a JavaScript loop (its window's pixels have none), then
# putImageData: at 3 pixels a point, 4.7 million pixels copied, then set one byte at a time, a
# frame. The alpha bytes are set in the window's own pixels instead, by a loop in C that runs as
# WebAssembly SIMD (SDL ignores those bytes in a window's pixels), and the frame goes
# to the canvas straight from the module's memory, with nothing copied first. The canvas gets
# the very same bytes. (An opaque canvas would need no alpha at all, but Chromium shows a pixel
# whose alpha byte is 0 as transparent even there.)
python3 - "$sdl/src/video/emscripten/SDL_emscriptenframebuffer.c" <<'EOF'
import sys
path = sys.argv[1]
text = open(path).read()
send = "    // Send the data to the display\n"
at = text.index(send)
text = text[:at] + """    // Every pixel opaque, as the canvas takes it; the canvas reads the rows without padding.
    if (surface->pitch != surface->w * 4) {
        return SDL_SetError("The window's rows are padded");
    }
    {
        Uint32 *pixel = (Uint32 *)surface->pixels;
        Uint32 *const end = pixel + (size_t)surface->w * (size_t)surface->h;
        while (pixel < end) {
            *pixel++ |= 0xff000000u;
        }
    }

""" + text[at:]
begin = text.index("        if (SDL3.w !== w || SDL3.h !== h || SDL3.imageCtx !== SDL3.ctx) {")
end_line = "        SDL3.ctx.putImageData(SDL3.image, 0, 0);\n"
end = text.index(end_line, begin) + len(end_line)
text = text[:begin] + """        SDL3.ctx.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, w * h * 4), w, h), 0, 0);
""" + text[end:]
open(path, "w").write(text)
EOF
build_one "$sdl" "$work/b-sdl" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST_LIBRARY=OFF -DSDL_TESTS=OFF -DSDL_EXAMPLES=OFF \
  -DSDL_PTHREADS=OFF -DSDL_AUDIO=ON -DSDL_RENDER_SW=ON -DSDL_OPENGLES=ON \
  "-DCMAKE_C_FLAGS=-msimd128 -msse4.1" -DHAVE_SSE=ON -DHAVE_SSE2=ON -DHAVE_SSE3=ON -DHAVE_SSE4_1=ON

echo "== SDL3_image"
build_one "$img" "$work/b-img" "${sdl_image_options[@]}" -DSDLIMAGE_DEPS_SHARED=OFF \
  -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

echo "== SDL3_ttf"
build_one "$ttf" "$work/b-ttf" "${sdl_ttf_options[@]}"

copy_library_licences
