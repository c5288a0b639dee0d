// When SDL calls for the next frame. SDL owns the loop (SDL_HINT_MAIN_CALLBACK_RATE); a screen
// says after each frame how long to rest, or that nothing will change until an event arrives.
// Where the platform paces frames itself (a browser), SDL ignores both.
#pragma once

#include <SDL3/SDL.h>

// The next frame comes `restMs` after this one's work, which began at `frameStartedNs`
// (SDL_GetTicksNS): a rest after the work, whatever the work cost.
void restAfterFrame(Uint64 frameStartedNs, Uint64 restMs);

// The next frame comes `periodNs` after this one began, however long its work took.
void keepFramePeriod(Uint64 periodNs);

// No frame until the next event: at rest, the program costs nothing.
void sleepUntilEvent();
