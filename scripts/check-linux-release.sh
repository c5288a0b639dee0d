#!/usr/bin/env bash
# Checks a release tarball the way a player would meet it: unpacked into a fresh folder outside
# the build, the program must need nothing but the C library (no RUNPATH, no GLIBC symbol newer
# than 2.31), and must reach the title in a real X server when run by an unprivileged user who
# cannot read the builder's cache, saving beside itself in a folder it may write and in the
# player's data folder in one it may not, and through a saves folder that is a link.
#
#   check-linux-release.sh TARBALL [--compare-with EXE]
#
# With --compare-with EXE (the developer build), the title's buttons are also compared with it pixel
# for pixel. Needs root (to run the game as "nobody"), Xvfb, xdotool and ImageMagick.
set -euo pipefail
TARBALL=$(realpath "${1:?usage: check-linux-release.sh TARBALL [--compare-with EXE]}")
shift
. "$(dirname "$0")/lib/release-start.sh" "$@"
GLIBC_CEILING=2.31
ALLOWED_LIBRARIES='^(linux-vdso\.so\.1|libc\.so\.6|libm\.so\.6|libdl\.so\.2|libpthread\.so\.0|librt\.so\.1|/lib64/ld-linux-x86-64\.so\.2)$'

[ "$(id -u)" -eq 0 ] || die "needs root, to run the game as the unprivileged user nobody"
work=$(mktemp -d /tmp/pulpsling-release-check.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
tar -C "$work" -xzf "$TARBALL"
folder=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)
exe="$folder/pulpsling"
id=io.github.pulpsling.Pulpsling
for file in pulpsling $id.desktop $id.png $id.metainfo.xml README.txt; do
  [ -f "$folder/$file" ] || die "the release has no $file"
done
for notice in SDL3 SDL3_image SDL3_ttf HarfBuzz FreeType libpng zlib Brotli Comic-Neue-font; do
  [ -s "$folder/licences/$notice.txt" ] || die "the release has no licence notice for $notice"
done

libraries=$(ldd "$exe" | awk '{print $1}')
unexpected=$(echo "$libraries" | grep -v -E "$ALLOWED_LIBRARIES" || true)
[ -z "$unexpected" ] || die "the program needs libraries a player may not have: $(echo $unexpected)"
say "shared libraries: $(echo $libraries)"

# Sound comes from whichever of PipeWire, PulseAudio and ALSA the player's system has: SDL
# loads them when the game starts, by these names.
names=$(strings "$exe")
for backend in libpipewire-0.3.so.0 libpulse.so.0 libasound.so.2; do
  grep -q -x "$backend" <<<"$names" || die "the program cannot load $backend for sound"
done
say "sound back-ends loaded at run time: PipeWire, PulseAudio, ALSA"

if readelf -d "$exe" | grep -E '\((RPATH|RUNPATH)\)' >/dev/null; then
  die "the program names a library path: $(readelf -d "$exe" | grep -E 'RPATH|RUNPATH')"
fi

newest=$(objdump -T "$exe" | grep -o 'GLIBC_[0-9.]*' | sed 's/GLIBC_//' | sort -u -V | tail -n 1)
[ "$(printf '%s\n%s\n' "$newest" "$GLIBC_CEILING" | sort -V | tail -n 1)" = "$GLIBC_CEILING" ] ||
  die "the program needs glibc $newest, newer than $GLIBC_CEILING"
say "newest glibc symbol: $newest (at most $GLIBC_CEILING)"

# The run below proves the program self-contained only if its user cannot fall back on the
# builder's libraries.
cache="${XDG_CACHE_HOME:-$HOME/.cache}/pulpsling"
if [ -e "$cache" ] && setpriv --reuid=nobody --regid=nogroup --clear-groups test -r "$cache" 2>/dev/null; then
  die "nobody can read the builder's cache $cache, so the run would not show the program stands alone"
fi

reference_args=()
[ -n "$REFERENCE" ] && reference_args=(--reference "$(realpath "$REFERENCE")")
screens="$REPO/build/e2e-screens"
mkdir -p "$screens"
python3 tests/e2e/e2e.py release --exe "$exe" --screens "$screens" "${reference_args[@]}"
# Players keep their saves in a synced folder and link it in: the release, built with another
# compiler and C++ library than the developer build, must save through the link as well.
python3 tests/e2e/e2e.py linked_saves --exe "$exe" --screens "$screens"
say "passed: $(basename "$TARBALL") ($(du -k "$TARBALL" | cut -f1) KiB packed, $(du -k "$exe" | cut -f1) KiB program)"
