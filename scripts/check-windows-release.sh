#!/usr/bin/env bash
# Checks the Windows release zip the way a player would meet it: unpacked into a fresh folder
# whose name is not plain ASCII, it must hold the program, its README and the licence notices,
# weigh at most 6 MB, be a windowed program with its icon and version information, import
# nothing but Windows' own DLLs, and play under Wine (tests/e2e/windows_release.py) when run by
# an unprivileged user.
#
#   check-windows-release.sh ZIP [--compare-with LINUX_EXE]
#
# With --compare-with LINUX_EXE (the Linux developer build) the title's buttons are also compared with it pixel
# for pixel, and it must load the save the Windows program wrote. Needs root (to run the game as
# "nobody"), Wine, Xvfb, xdotool and ImageMagick.
set -euo pipefail
ZIP=$(realpath "${1:?usage: check-windows-release.sh ZIP [--compare-with LINUX_EXE]}")
shift
. "$(dirname "$0")/lib/release-start.sh" "$@"
MOST_BYTES=$((6 * 1000 * 1000))
# Windows' own libraries, on every Windows from 7 on.
ALLOWED_DLLS='^(ADVAPI32|GDI32|IMM32|KERNEL32|msvcrt|ole32|OLEAUT32|SETUPAPI|SHELL32|USER32|VERSION|WINMM)\.dll$'

[ "$(id -u)" -eq 0 ] || die "needs root, to run the game as the unprivileged user nobody"
size=$(stat -c %s "$ZIP")
[ "$size" -le "$MOST_BYTES" ] || die "the zip is $size bytes, more than $MOST_BYTES"
work=$(mktemp -d /tmp/pulpsling-windows-check.XXXXXX)
wine_run="$work/wine-run"  # tests/e2e/windows_release.py's files, Wine's prefix among them
# On success and on failure alike: Wine's server and every process of the prefix ended, and
# waited for, before the prefix goes (Wine's device processes outlived a run by hours once).
# The harness does the same; this holds where it was itself cut short.
end_wine_and_remove() {
  local prefix="$wine_run/home/wine"
  if [ -d "$prefix" ]; then
    local as_player=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
    HOME="$wine_run/home" WINEPREFIX="$prefix" timeout 60 "${as_player[@]}" wineserver -k 2>/dev/null || true
    HOME="$wine_run/home" WINEPREFIX="$prefix" timeout 60 "${as_player[@]}" wineserver -w 2>/dev/null || true
    local environ pid
    for environ in /proc/[0-9]*/environ; do
      pid=${environ#/proc/}
      pid=${pid%/environ}
      if tr '\0' '\n' 2>/dev/null <"$environ" | grep -xF "WINEPREFIX=$prefix" >/dev/null; then
        kill -KILL "$pid" 2>/dev/null || true
      fi
    done
  fi
  rm -rf "$work"
}
trap end_wine_and_remove EXIT
chmod 755 "$work"
unpacked="$work/Spiele für Yorl – トマト"
mkdir "$unpacked"
unzip -q "$ZIP" -d "$unpacked"
folder=$(find "$unpacked" -mindepth 1 -maxdepth 1 -type d | head -n 1)
exe="$folder/pulpsling.exe"
for file in pulpsling.exe README.txt; do
  [ -f "$folder/$file" ] || die "the release has no $file"
done
for notice in SDL3 SDL3_image SDL3_ttf HarfBuzz FreeType libpng zlib mingw-w64-runtime GCC-runtime Comic-Neue-font; do
  [ -s "$folder/licences/$notice.txt" ] || die "the release has no licence notice for $notice"
done

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
dlls=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
unexpected=$(grep -v -E "$ALLOWED_DLLS" <<<"$dlls" || true)
[ -z "$unexpected" ] || die "the program needs DLLs a player may not have: $(echo $unexpected)"
say "DLLs: $(echo $dlls)"
grep -q -E 'Subsystem\s+0+2\s+\(Windows GUI\)' <<<"$headers" ||
  die "the program is not a windowed one: a console window would open with it"
# The version information and the icon, as resources (the strings are UTF-16 there).
strings -e l "$exe" | grep -x "pulpsling.exe" >/dev/null || die "the program has no version information"
x86_64-w64-mingw32-objdump -h "$exe" | grep '\.rsrc' >/dev/null || die "the program has no resources"
say "a windowed program with its resources; $(stat -c %s "$exe") bytes, $size bytes zipped"

# The folder is readable by "nobody", who runs the game; what it writes there goes in saves\.
chmod -R a+rX "$work"
reference_args=()
[ -n "$REFERENCE" ] && reference_args=(--reference "$(realpath "$REFERENCE")")
screens="$REPO/build/e2e-screens"
mkdir -p "$screens"
python3 tests/e2e/windows_release.py --exe "$exe" --screens "$screens" --folder "$wine_run" "${reference_args[@]}"
say "passed: $(basename "$ZIP")"
