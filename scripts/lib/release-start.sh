# Sourced first by the release scripts (scripts/release-linux.sh, release-windows.sh,
# release-web.sh) with their own arguments, and by their check scripts with the arguments after
# the download they check:
#
#   . scripts/lib/release-start.sh "$@"          (a release)
#   ARCHIVE=$1; shift; . scripts/lib/release-start.sh "$@"      (a check)
#
# Goes to the repository's top and sets REPO there, REFERENCE to the build given with
# --compare-with EXE (or ""), and VERSION from CMakeLists.txt; defines say and die
# (scripts/lib/messages.sh), refuse_warnings, and the functions of debian-archive.sh.
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
REPO=$(pwd)
. scripts/lib/messages.sh
REFERENCE=""
while [ $# -gt 0 ]; do
  case "$1" in
    --compare-with)
      [ -n "${2:-}" ] || die "--compare-with needs the path of a build of the game"
      REFERENCE=$(realpath "$2")
      shift 2 ;;
    *) die "unknown argument: $1 (the only one is --compare-with EXE)" ;;
  esac
done
. scripts/lib/debian-archive.sh

VERSION=$(sed -n 's/^project(Pulpsling VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$VERSION" ] || die "could not read the version from CMakeLists.txt"

# refuse_warnings LOG WHAT: a build whose log holds a compiler warning is not handed out, on
# any platform: the warning is shown and the release stops.
refuse_warnings() {
  if grep -q "warning:" "$1"; then
    grep -B2 -A6 "warning:" "$1" >&2
    die "the $2 build has compiler warnings"
  fi
}

# write_itch_manifest FILE PATH: the .itch.toml at the top of a download, which tells itch.io's
# app to start PATH (relative to the download's top) when the player presses Play.
write_itch_manifest() {
  cat >"$1" <<MANIFEST
# What itch.io's app starts when the player presses Play.
[[actions]]
name = "play"
path = "$2"
MANIFEST
}
