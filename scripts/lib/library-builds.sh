# Sourced by the release's library builders (scripts/release/build-*-libraries.sh): what they
# build alike. Inside a build root a builder finds this file beside itself (the release script
# copies it there); in the repository, in scripts/lib/. A builder sets `prefix` and `jobs`, and
# `configure`, the array that starts a CMake configure for its compiler (plain cmake with a
# toolchain file, or emscripten's emcmake), before it calls these.

# find_library_sources FOLDER NAME: sets zlib, png, ft, hb, sdl, img and ttf to the unpacked
# source packages in FOLDER; says so and fails when one is missing.
find_library_sources() {
  local folder="$1" name="$2"
  source_of() { find "$folder" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n 1; }
  zlib=$(source_of zlib) png=$(source_of libpng1.6) ft=$(source_of freetype) hb=$(source_of harfbuzz)
  sdl=$(source_of libsdl3) img=$(source_of libsdl3-image) ttf=$(source_of libsdl3-ttf)
  local src
  for src in "$zlib" "$png" "$ft" "$hb" "$sdl" "$img" "$ttf"; do
    [ -n "$src" ] || { echo "$name: a source package is missing in $folder" >&2; return 1; }
  done
}

# build_one SRC BUILD [CMAKE_ARGUMENT...]: configures SRC in BUILD with the builder's
# `configure`, builds it and installs it into `prefix`.
build_one() {
  local src="$1" build="$2"; shift 2
  "${configure[@]}" -S "$src" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_INSTALL_LIBDIR=lib "$@"
  cmake --build "$build" -j "$jobs"
  cmake --install "$build"
}

# SDL3_image as the game uses it: PNG and GIF pictures, decoded by libpng and SDL itself.
sdl_image_options=(
  -DSDLIMAGE_VENDORED=OFF -DSDLIMAGE_SAMPLES=OFF -DSDLIMAGE_TESTS=OFF -DSDLIMAGE_BACKEND_STB=OFF
  -DSDLIMAGE_PNG=ON -DSDLIMAGE_GIF=ON
  -DSDLIMAGE_AVIF=OFF -DSDLIMAGE_JPG=OFF -DSDLIMAGE_JXL=OFF -DSDLIMAGE_TIF=OFF -DSDLIMAGE_WEBP=OFF
  -DSDLIMAGE_BMP=OFF -DSDLIMAGE_LBM=OFF -DSDLIMAGE_PCX=OFF -DSDLIMAGE_PNM=OFF -DSDLIMAGE_QOI=OFF
  -DSDLIMAGE_SVG=OFF -DSDLIMAGE_TGA=OFF -DSDLIMAGE_XCF=OFF -DSDLIMAGE_XPM=OFF -DSDLIMAGE_XV=OFF
)

# SDL3_ttf with HarfBuzz shaping, both linked in.
sdl_ttf_options=(
  -DSDLTTF_VENDORED=OFF -DSDLTTF_SAMPLES=OFF -DSDLTTF_HARFBUZZ=ON -DSDLTTF_PLUTOSVG=OFF
  -DSDLTTF_FREETYPE_SHARED=OFF -DSDLTTF_HARFBUZZ_SHARED=OFF
)

# build_zlib WORK CC AR [CFLAG...]: zlib's library from its files (its own build makes a DLL from
# a resource file Debian leaves out).
build_zlib() {
  local work="$1" cc="$2" ar="$3"; shift 3
  mkdir -p "$work/zlib"
  local file
  for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
    inftrees trees uncompr zutil; do
    "$cc" -O2 "$@" -c "$zlib/$file.c" -o "$work/zlib/$file.o"
  done
  "$ar" rcs "$prefix/lib/libz.a" "$work"/zlib/*.o
  cp "$zlib/zlib.h" "$zlib/zconf.h" "$prefix/include/"
}

# build_harfbuzz WORK CXX AR [FLAG...]: HarfBuzz from its one-file build, with a pkg-config file
# that asks for the FreeType built beside it.
build_harfbuzz() {
  local work="$1" cxx="$2" ar="$3"; shift 3
  "$cxx" -std=c++11 -O2 -fno-exceptions -fno-rtti -fno-threadsafe-statics \
    -DHAVE_FREETYPE=1 -DHAVE_FT_GET_VAR_BLEND_COORDINATES=1 -DHAVE_FT_SET_VAR_BLEND_COORDINATES=1 \
    -DHAVE_FT_DONE_MM_VAR=1 -DHAVE_FT_GET_TRANSFORM=1 -I"$prefix/include/freetype2" "$@" \
    -c "$hb/src/harfbuzz.cc" -o "$work/harfbuzz.o"
  "$ar" rcs "$prefix/lib/libharfbuzz.a" "$work/harfbuzz.o"
  cp "$hb"/src/hb.h "$hb"/src/hb-*.h "$prefix/include/harfbuzz/"
  write_harfbuzz_pc "Requires.private: freetype2"
}

# write_harfbuzz_pc LINE: HarfBuzz's pkg-config file for the one-file build in `prefix`, with
# LINE saying what else it needs.
write_harfbuzz_pc() {
  local version
  version=$(sed -n 's/^#define HB_VERSION_STRING "\(.*\)"/\1/p' "$hb/src/hb-version.h")
  cat >"$prefix/lib/pkgconfig/harfbuzz.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: harfbuzz
Description: HarfBuzz text shaping library (static, one-file build)
Version: $version
$1
Libs: -L\${libdir} -lharfbuzz
Cflags: -I\${includedir}/harfbuzz
PC
}

# copy_library_licences: the licences of what gets linked in, into `prefix`/licences.
copy_library_licences() {
  mkdir -p "$prefix/licences"
  cp "$sdl/LICENSE.txt" "$prefix/licences/SDL3.txt"
  cp "$img/LICENSE.txt" "$prefix/licences/SDL3_image.txt"
  cp "$ttf/LICENSE.txt" "$prefix/licences/SDL3_ttf.txt"
  cp "$hb/COPYING" "$prefix/licences/HarfBuzz.txt"
  cat "$ft/LICENSE.TXT" "$ft/docs/FTL.TXT" >"$prefix/licences/FreeType.txt"
  cp "$png/LICENSE" "$prefix/licences/libpng.txt"
  cp "$zlib/LICENSE" "$prefix/licences/zlib.txt"
}
