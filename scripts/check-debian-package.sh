#!/usr/bin/env bash
# Checks the Debian package the way a Debian or Ubuntu player meets it: lintian finds no error in
# it; it holds the game in /usr/games, the desktop entry, the metainfo, the icons and the
# copyright file; and in a clean Debian 11 system (the oldest it is for: debootstrap's minimal
# one, with the X libraries every desktop has, and one player), dpkg installs it, the player
# starts the game, which saves in their data folder and says so (tests/e2e/installed_package.py),
# and dpkg removes it again, leaving none of its files and the player's saves.
#
#   check-debian-package.sh DEB
#
# The clean system is made once and cached (~/.cache/pulpsling/package-check-*); each check runs
# in a copy of it. Needs root (debootstrap, chroot), Xvfb, xdotool, ImageMagick and lintian.
set -euo pipefail
DEB=$(realpath "${1:?usage: check-debian-package.sh DEB}")
shift
. "$(dirname "$0")/lib/release-start.sh" "$@"
ID=io.github.pulpsling.Pulpsling
PLAYER=player
# Bump RECIPE when the clean system is made differently, so that an old cache is not reused.
RECIPE=1
BASE_RELEASE=bullseye
CACHE="${PULPSLING_PACKAGE_CHECK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pulpsling/package-check-$BASE_RELEASE-r$RECIPE}"

[ "$(id -u)" -eq 0 ] || die "needs root, for debootstrap and chroot"
install_packages lintian dpkg-dev debootstrap debian-archive-keyring xvfb xdotool imagemagick python3

work=$(mktemp -d /tmp/pulpsling-package-check.XXXXXX)
root="$work/root"
cleanup() {
  if mountpoint -q "$root/proc"; then umount "$root/proc"; fi
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
cp "$DEB" "$work/pulpsling.deb"
chmod 644 "$work/pulpsling.deb"

# Lintian, as a packager runs it: not as root.
lint=$(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$work" \
  lintian --fail-on error "$work/pulpsling.deb" 2>&1) || { echo "$lint" >&2; die "lintian finds errors in the package"; }
say "lintian $(basename "$DEB"): ${lint:-no error, warning or note}"

files=$(dpkg-deb --fsys-tarfile "$DEB" | tar -t | grep -v '/$' | sed 's|^\./|/|')
for wanted in /usr/games/pulpsling /usr/share/applications/$ID.desktop /usr/share/metainfo/$ID.metainfo.xml \
  /usr/share/icons/hicolor/64x64/apps/$ID.png /usr/share/icons/hicolor/512x512/apps/$ID.png \
  /usr/share/doc/pulpsling/copyright /usr/share/doc/pulpsling/changelog.gz /usr/share/man/man6/pulpsling.6.gz; do
  grep -q -x -F "$wanted" <<<"$files" || die "the package has no $wanted"
done

if [ ! -f "$CACHE/.root-complete" ]; then
  rm -rf "$CACHE"
  mkdir -p "$CACHE"
  say "making a clean Debian 11 system to install the package in (about a minute, once)"
  make_debian_root "$CACHE/root" "$BASE_RELEASE" "$CACHE" libx11-6 libxext6 libxi6
  run_in_root "$CACHE/root" useradd --create-home --user-group --shell /bin/bash "$PLAYER"
  run_in_root "$CACHE/root" apt-get clean
  touch "$CACHE/.root-complete"
fi

cp -a "$CACHE/root" "$root"
# The game finds its own folder through /proc, as on every running system.
mount -t proc proc "$root/proc"
cp "$work/pulpsling.deb" "$root/tmp/pulpsling.deb"

clock() { date +%s.%N; }
started=$(clock)
logged "$work/install.log" run_in_root "$root" dpkg -i /tmp/pulpsling.deb
install_seconds=$(awk -v a="$(clock)" -v b="$started" "BEGIN { print a - b }")
run_in_root "$root" dpkg-query -W -f='${Status}' pulpsling | grep "install ok installed" >/dev/null ||
  die "dpkg did not install the package"

screens="$REPO/build/e2e-screens"
mkdir -p "$screens"
python3 tests/e2e/installed_package.py --root "$root" --user "$PLAYER" --screens "$screens"

started=$(clock)
logged "$work/remove.log" run_in_root "$root" dpkg --purge pulpsling
remove_seconds=$(awk -v a="$(clock)" -v b="$started" "BEGIN { print a - b }")
while IFS= read -r file; do
  [ ! -e "$root$file" ] || die "removing the package left $file"
done <<<"$files"
[ -f "$root/home/$PLAYER/.local/share/pulpsling/saves/save.dat" ] || die "removing the package took the player's save"
installed=$(dpkg-deb -f "$DEB" Installed-Size)
say "passed: $(basename "$DEB") ($(du -k "$DEB" | cut -f1) KiB, $installed KiB installed), installed in $(printf %.2f "$install_seconds") s, removed in $(printf %.2f "$remove_seconds") s"
