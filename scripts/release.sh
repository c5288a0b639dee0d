#!/usr/bin/env bash
# Builds and checks the three downloads a player gets, one after another, from this work tree:
# Linux (scripts/release-linux.sh: the tarball and the Debian package), Windows
# (scripts/release-windows.sh) and the browser (scripts/release-web.sh). Each prints the paths
# of what it made on standard output; with --compare-with EXE (the developer build) each check
# also compares the title's pixels with that build.
#
#   release.sh [--compare-with EXE]
set -euo pipefail
. "$(dirname "$0")/lib/release-start.sh" "$@"
args=()
[ -n "$REFERENCE" ] && args=(--compare-with "$REFERENCE")
bash scripts/release-linux.sh "${args[@]}"
bash scripts/release-windows.sh "${args[@]}"
bash scripts/release-web.sh "${args[@]}"
