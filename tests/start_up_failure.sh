#!/bin/sh
# Starting with a video driver that does not exist prints one "SDL error: " line and exits 1,
# and writes no save file.
exe="$1"
dir=$(mktemp -d)
cp "$exe" "$dir/pulpsling"
cd "$dir" || exit 2
SDL_VIDEODRIVER=no-such-driver ./pulpsling >out.txt 2>err.txt
status=$?
fail=0
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1"; fail=1; }
head -n 1 err.txt | grep -q '^SDL error: ' || { echo "stderr: $(cat err.txt)"; fail=1; }
[ "$(wc -l <err.txt)" -eq 1 ] || { echo "expected one line on stderr"; fail=1; }
[ ! -s out.txt ] || { echo "unexpected stdout: $(cat out.txt)"; fail=1; }
[ ! -e saves ] || { echo "a save folder was written"; fail=1; }
cd / && rm -rf "$dir"
exit $fail
