# say and die for every script, sourced first: each line carries the script's name, and goes to
# standard error (a release prints only the path of what it made on standard output).
#
#   say "building the game"       ->  release-linux: building the game
#   die "the font is missing"     ->  release-linux: error: the font is missing   (and exit 1)
SCRIPT_NAME=$(basename "$0" .sh)
say() { echo "$SCRIPT_NAME: $*" >&2; }
die() { echo "$SCRIPT_NAME: error: $*" >&2; exit 1; }
