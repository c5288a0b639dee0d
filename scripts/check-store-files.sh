#!/usr/bin/env bash
# Checks what software centres, Flathub and desktops read of the game, with their own tools:
# the AppStream metainfo (appstreamcli validate --no-net: no error and no warning), the desktop
# entry (desktop-file-validate: nothing to say) and the Flatpak manifest
# (scripts/check-flatpak-manifest.py, which compares the second typeface and the fontTools it
# names with Debian's, the ones the other builds cut with). Run by scripts/release-linux.sh.
#
#   check-store-files.sh
set -euo pipefail
. "$(dirname "$0")/lib/release-start.sh" "$@"
ID=io.github.pulpsling.Pulpsling
install_packages appstream desktop-file-utils python3-yaml fonts-noto-cjk python3-fonttools

out=$(appstreamcli validate --no-net "packaging/$ID.metainfo.xml" 2>&1) ||
  { echo "$out" >&2; die "appstreamcli finds errors in the metainfo"; }
! grep -q -E '^[EW]:' <<<"$out" || { echo "$out" >&2; die "appstreamcli warns about the metainfo"; }
say "appstreamcli validate --no-net $ID.metainfo.xml: $(echo $out)"
out=$(desktop-file-validate "packaging/$ID.desktop" 2>&1) || true
[ -z "$out" ] || { echo "$out" >&2; die "desktop-file-validate finds fault with the desktop entry"; }
say "desktop-file-validate $ID.desktop: nothing to say"
python3 scripts/check-flatpak-manifest.py "flatpak/$ID.yml"
