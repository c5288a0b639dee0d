#!/usr/bin/env bash
# Processor use of the game left idle for 30 s on the title screen and on the play screen, in
# Xvfb, beside a bare SDL loop that clears and presents a 960 by 540 window at the same pacing.
#   scripts/measure-idle-cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
seconds="${2:-30}"
ticks=$(getconf CLK_TCK)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb :77 -screen 0 960x540x24 -nolisten tcp -noreset >/dev/null 2>&1 &
sleep 1
export DISPLAY=:77 SDL_VIDEODRIVER=x11

cpu_seconds() {  # utime + stime of a process, in seconds
  awk -v t="$ticks" '{ printf "%.3f", ($14 + $15) / t }' "/proc/$1/stat"
}
measure() {  # PID LABEL
  local before after
  before=$(cpu_seconds "$1")
  sleep "$seconds"
  after=$(cpu_seconds "$1")
  awk -v a="$after" -v b="$before" -v s="$seconds" -v l="$2" \
    'BEGIN { printf "%-28s %6.2f%% of one core\n", l, (a - b) / s * 100 }'
}

cp "$build/pulpsling" "$work/"
(cd "$work" && exec ./pulpsling >/dev/null 2>&1) &
game=$!
sleep 5  # splash, then the title screen
measure "$game" "game, title screen"
xdotool mousemove 480 248 click 1
sleep 1
measure "$game" "game, play screen"
kill "$game"

for pace in 16 8; do
  "$build/tests/pulpsling_bare_loop" "$pace" &
  bare=$!
  sleep 2
  measure "$bare" "bare loop, ${pace} ms sleep"
  kill "$bare"
done
