# Sourced first by the three release scripts (scripts/release.sh, release-windows.sh,
# release-web.sh), with the script's name and its own arguments:
#
#   . scripts/lib/release-start.sh NAME "$@"
#
# Goes to the repository's top and sets REPO there, REFERENCE to the build given with
# --compare-with EXE (or ""), and VERSION from CMakeLists.txt; defines say and die, whose lines
# carry NAME; and sources debian-archive.sh, which they serve.
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
REPO=$(pwd)
RELEASE_NAME="$1"
shift
REFERENCE=""
if [ "${1:-}" = "--compare-with" ]; then
  REFERENCE=$(realpath "$2")
fi

say() { echo "$RELEASE_NAME: $*" >&2; }
die() { echo "$RELEASE_NAME: error: $*" >&2; exit 1; }
. scripts/lib/debian-archive.sh

VERSION=$(sed -n 's/^project(Pulpsling VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$VERSION" ] || die "could not read the version from CMakeLists.txt"
