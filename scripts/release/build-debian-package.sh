#!/usr/bin/env bash
# Makes the Debian package from the Linux release's folder: the same program, installed as
# /usr/games/pulpsling, with the desktop entry, the AppStream metainfo, the icons, a manual page
# and the licences in /usr/share/doc/pulpsling/copyright. Run by scripts/release-linux.sh.
#
#   build-debian-package.sh RELEASE_FOLDER VERSION OUT.deb
#
# The program links only the C library (scripts/check-linux-release.sh proves it), so the
# package depends on a libc6 at least as new as the newest symbol it uses. SDL opens X11,
# Wayland, OpenGL and the sound systems itself when the game starts; it cannot do without Xlib,
# its extension library and XInput 2 (without libXi, SDL's X11 driver calls a function it never
# found), so those are dependencies too; OpenGL and ALSA are recommended.
# Compressed with xz, which dpkg reads from Debian 9 and Ubuntu 18.04 on.
set -euo pipefail
folder=$(realpath "$1") version="$2" out="$3"
. "$(dirname "$0")/../lib/messages.sh"
REPO=$(realpath "$(dirname "$0")/../..")
ID=io.github.pulpsling.Pulpsling
packaging="$REPO/packaging"

work=$(mktemp -d "${TMPDIR:-/tmp}/pulpsling-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
root="$work/pulpsling"
doc="$root/usr/share/doc/pulpsling"
umask 022
mkdir -p "$root/DEBIAN" "$root/usr/games" "$root/usr/share/applications" "$root/usr/share/metainfo" \
  "$root/usr/share/man/man6" "$root/usr/share/lintian/overrides" "$doc"

install -m 755 "$folder/pulpsling" "$root/usr/games/pulpsling"
install -m 644 "$folder/$ID.desktop" "$root/usr/share/applications/$ID.desktop"
install -m 644 "$folder/$ID.metainfo.xml" "$root/usr/share/metainfo/$ID.metainfo.xml"
for icon in "64 $folder/$ID.png" "192 $REPO/assets/files/web/icon-192.png" "512 $REPO/assets/files/web/icon-512.png"; do
  set -- $icon
  mkdir -p "$root/usr/share/icons/hicolor/${1}x$1/apps"
  install -m 644 "$2" "$root/usr/share/icons/hicolor/${1}x$1/apps/$ID.png"
done
gzip -9 -n -c "$packaging/debian/pulpsling.6" >"$root/usr/share/man/man6/pulpsling.6.gz"
install -m 644 "$packaging/debian/lintian-overrides" "$root/usr/share/lintian/overrides/pulpsling"

# The release's date, as the metainfo gives it, dates the changelog and every file's time.
date=$(sed -n 's/.*<release version="'"$version"'" date="\([0-9-]*\)".*/\1/p' "$folder/$ID.metainfo.xml")
[ -n "$date" ] || die "the metainfo has no release $version with a date"
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(date -u -d "$date" +%s)
maintainer="$(sed -n 's/^Maintainer: //p' "$packaging/debian/control")"
{
  echo "pulpsling ($version) unstable; urgency=medium"
  echo
  echo "  * Release $version."
  echo
  echo " -- $maintainer  $(date -u -R -d "@$SOURCE_DATE_EPOCH")"
} | gzip -9 -n >"$doc/changelog.gz"

# The copyright file: the game's terms, then each notice of what is built into the program (the
# libraries and the font), as the release's licences folder has them.
{
  cat "$packaging/debian/copyright"
  for notice in "$folder"/licences/*.txt; do
    printf '\n\n==== %s, built into usr/games/pulpsling ====\n\n' "$(basename "$notice" .txt)"
    cat "$notice"
  done
} >"$doc/copyright"

newest_glibc=$(objdump -T "$root/usr/games/pulpsling" | grep -o 'GLIBC_[0-9.]*' | sed 's/GLIBC_//' | sort -u -V | tail -n 1)
[ -n "$newest_glibc" ] || die "could not read which glibc the program needs"
installed_kib=$(du -s -k --apparent-size "$root/usr" | cut -f1)
sed -e "s/@VERSION@/$version/" -e "s/@GLIBC@/$newest_glibc/" -e "s/@INSTALLED_SIZE@/$installed_kib/" \
  "$packaging/debian/control" >"$root/DEBIAN/control"
(cd "$root" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"
find "$root" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

rm -f "$out.new"
dpkg-deb --root-owner-group -Zxz --build "$root" "$out.new" >/dev/null
mv "$out.new" "$out"
