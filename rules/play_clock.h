// The play clock: the time of the game world, in milliseconds. It follows the tick counter
// while the game runs and stands still while it is paused, so every stored moment of the
// world (throws, frames of the burst animation, fades, Yorl's walk and meals) keeps its
// distance to "now" across a pause without anyone having to move it.
#pragma once

#include <SDL3/SDL_stdinc.h>

struct PlayClock {
    Uint64 pausedMs = 0;      // ticks spent paused so far; play time is the tick count minus this
    Uint64 pausedAtTick = 0;  // tick at which the current pause began
    bool paused = false;
    Uint64 lastTick = 0;  // tick of the last frame, for the frame step
};

constexpr float kMaxFrameStep = 0.05f;  // seconds

// Play time at a tick. While paused it stays at the moment the pause began.
Uint64 playTimeAt(const PlayClock& clock, Uint64 tick);

void pauseClock(PlayClock& clock, Uint64 tick);

// Ends a pause at `tick`; the next frame step starts there.
void resumeClock(PlayClock& clock, Uint64 tick);

// The step of a frame at `tick` in seconds, capped at kMaxFrameStep; remembers the tick.
float advanceClock(PlayClock& clock, Uint64 tick);
