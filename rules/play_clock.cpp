/*
 * Derives play time by subtracting all paused ticks from the tick counter.
 */
#include "rules/play_clock.h"

#include <algorithm>

Uint64 playTimeAt(const PlayClock& clock, Uint64 tick) {
    const Uint64 at = clock.paused ? clock.pausedAtTick : tick;
    return at >= clock.pausedMs ? at - clock.pausedMs : 0;
}

void pauseClock(PlayClock& clock, Uint64 tick) {
    // A repeated pause must not move the start of the first one.
    if (clock.paused) {
        return;
    }
    clock.paused = true;
    clock.pausedAtTick = tick;
}

void resumeClock(PlayClock& clock, Uint64 tick) {
    if (clock.paused) {
        // With 1000 ms already paused, a pause from tick 5000 to 8000 makes this 4000; play time
        // is 4000 before and after.
        clock.pausedMs += tick >= clock.pausedAtTick ? tick - clock.pausedAtTick : 0;
        clock.paused = false;
        clock.pausedAtTick = 0;
    }
    clock.lastTick = tick;
}

float advanceClock(PlayClock& clock, Uint64 tick) {
    const float step = static_cast<float>(tick - clock.lastTick) / 1000.0f;
    clock.lastTick = tick;
    return std::min(step, kMaxFrameStep);
}
