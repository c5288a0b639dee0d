#!/usr/bin/env bash
# Runs inside the release build root: builds HarfBuzz, SDL3, SDL3_image and SDL3_ttf as static
# libraries into PREFIX, configured like the developer build (PNG and GIF pictures, FreeType
# with HarfBuzz shaping; X11, Wayland, PipeWire, PulseAudio and ALSA loaded at run time).
#
#   build-static-libraries.sh PREFIX HARFBUZZ_SRC SDL_SRC SDL_IMAGE_SRC SDL_TTF_SRC
set -euo pipefail
prefix="$1" hb="$2" sdl="$3" img="$4" ttf="$5"
source "$(dirname "$0")/library-builds.sh"  # copied beside this script by scripts/release-linux.sh
work=$(dirname "$hb")/..
jobs=$(nproc)
configure=(cmake)
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include/harfbuzz"

echo "== HarfBuzz, from its one-file build"
# Debian 11 has no static HarfBuzz. Its amalgamation compiles in one go; FreeType 2.10 has the
# variation functions named here but not FT_Get_Transform.
g++ -std=c++11 -O2 -fno-exceptions -fno-rtti -fno-threadsafe-statics -fvisibility-inlines-hidden \
  -DHAVE_PTHREAD=1 -DHAVE_FREETYPE=1 -DHAVE_FT_GET_VAR_BLEND_COORDINATES=1 \
  -DHAVE_FT_SET_VAR_BLEND_COORDINATES=1 -DHAVE_FT_DONE_MM_VAR=1 \
  $(pkg-config --cflags freetype2) -c "$hb/src/harfbuzz.cc" -o "$work/harfbuzz.o"
ar rcs "$prefix/lib/libharfbuzz.a" "$work/harfbuzz.o"
cp "$hb"/src/hb.h "$hb"/src/hb-*.h "$prefix/include/harfbuzz/"
# FreeType is left out of the requirements on purpose: pkg-config would name it as -lfreetype,
# which links the shared library. The game's build links Debian's static FreeType after it.
write_harfbuzz_pc "Libs.private: -lm -pthread"

echo "== SDL3"
build_one "$sdl" "$work/b-sdl" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST_LIBRARY=OFF -DSDL_TESTS=OFF -DSDL_EXAMPLES=OFF \
  -DSDL_AUDIO=ON -DSDL_VULKAN=OFF -DSDL_GPU=OFF -DSDL_RENDER_GPU=OFF -DSDL_RENDER_VULKAN=OFF \
  -DSDL_KMSDRM=OFF -DSDL_X11=ON -DSDL_X11_SHARED=ON -DSDL_WAYLAND=ON -DSDL_WAYLAND_SHARED=ON \
  -DSDL_WAYLAND_LIBDECOR=ON -DSDL_WAYLAND_LIBDECOR_SHARED=ON -DSDL_OFFSCREEN=ON \
  -DSDL_DUMMYVIDEO=ON -DSDL_OPENGL=ON -DSDL_OPENGLES=ON -DSDL_RENDER_SW=ON -DSDL_IBUS=OFF \
  -DSDL_DBUS=OFF -DSDL_PIPEWIRE=ON -DSDL_PIPEWIRE_SHARED=ON -DSDL_PULSEAUDIO=ON \
  -DSDL_PULSEAUDIO_SHARED=ON -DSDL_ALSA=ON -DSDL_ALSA_SHARED=ON -DSDL_DISKAUDIO=ON \
  -DSDL_DUMMYAUDIO=ON -DSDL_JACK=OFF -DSDL_SNDIO=OFF

echo "== SDL3_image"
build_one "$img" "$work/b-img" -DBUILD_SHARED_LIBS=OFF "${sdl_image_options[@]}" -DSDLIMAGE_PNG_SHARED=OFF

echo "== SDL3_ttf"
build_one "$ttf" "$work/b-ttf" -DBUILD_SHARED_LIBS=OFF "${sdl_ttf_options[@]}"
