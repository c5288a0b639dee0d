#!/usr/bin/env bash
# The game at rest, in Xvfb, on the software renderer and on the default one: processor use of
# the title screen left alone for SECONDS (and of the play screen, where Yorl keeps walking),
# resident memory at the title, and how long the window waits between the splash's last frame
# and the title's first; beside a bare SDL loop that clears and presents a 960 by 540 window
# every 16 ms with the same renderer.
#   scripts/measure-idle-cpu.sh [BUILD_DIR] [SECONDS]
# PULPSLING_EXE runs another build of the game (a checkout from before a change, say).
# PULPSLING_SOUND=on or off plays through SDL's disk audio driver (where the machine has no
# sound card), with sound on or turned off in the game's settings file.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
seconds="${2:-30}"
exe="${PULPSLING_EXE:-$build/pulpsling}"
ticks=$(getconf CLK_TCK)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# The harness's own X server and places (tests/e2e/xserver.py, tests/e2e/places.py).
coproc XSERVER { exec python3 tests/e2e/xserver.py 960x540; }
read -r display <&"${XSERVER[0]}"
export DISPLAY="$display" SDL_VIDEODRIVER=x11
read -r play_x play_y < <(python3 -c 'import sys; sys.path.insert(0, "tests/e2e"); from places import PLAY; print(*PLAY)')

cpu_seconds() {  # utime + stime of a process, in seconds
  awk -v t="$ticks" '{ printf "%.3f", ($14 + $15) / t }' "/proc/$1/stat"
}
rss_mb() {
  awk '/^VmRSS/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status"
}
measure() {  # PID LABEL
  local before after
  before=$(cpu_seconds "$1")
  sleep "$seconds"
  after=$(cpu_seconds "$1")
  awk -v a="$after" -v b="$before" -v s="$seconds" -v l="$2" -v m="$(rss_mb "$1")" \
    'BEGIN { printf "%-40s %6.2f%% of one core, %4d MB resident\n", l, (a - b) / s * 100, m }'
}
splash_to_title() {  # PRESENT_LOG: the longest wait between two frames around the splash's end
  awk 'NR == 1 { start = $1 } $1 > start + 2000 && $1 < start + 4500 && prev != "" && $1 - prev > longest { longest = $1 - prev }
       { prev = $1 } END { printf "%.0f", longest }' "$1"
}

cp "$exe" "$work/"
if [ -n "${PULPSLING_SOUND:-}" ]; then
  mkdir -p "$work/saves"
  printf 'sound=%s\nvolume=100\n' "$PULPSLING_SOUND" >"$work/saves/settings.txt"
  export SDL_AUDIO_DRIVER=disk SDL_AUDIO_DISK_OUTPUT_FILE="$work/sound.raw"
fi
logger="$(realpath "$build/tests/libpresent_log.so")"
for renderer in software default; do
  if [ "$renderer" = software ]; then export SDL_RENDER_DRIVER=software; else unset SDL_RENDER_DRIVER; fi
  (cd "$work" && LD_PRELOAD="$logger" PULPSLING_PRESENT_LOG="$work/presents.txt" \
     exec ./pulpsling >/dev/null 2>&1) &
  game=$!
  sleep 6  # the splash, then the title screen
  measure "$game" "game, title screen ($renderer)"
  echo "game, longest wait between frames as the splash ends: $(splash_to_title "$work/presents.txt") ms ($renderer)"
  xdotool mousemove "$play_x" "$play_y" click 1
  sleep 1
  measure "$game" "game, play screen ($renderer)"
  kill "$game"
  wait "$game" 2>/dev/null || true

  "$build/tests/pulpsling_bare_loop" 16 &
  bare=$!
  sleep 2
  measure "$bare" "bare loop, 16 ms sleep ($renderer)"
  kill "$bare"
  wait "$bare" 2>/dev/null || true
done
