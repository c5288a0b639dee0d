// Where a screen takes its events from: the events SDL handed the program for this frame in the
// game, a prepared list in tests.
#pragma once

#include <SDL3/SDL.h>

#include <functional>

// Returns false when there is none left. Screens that stop early leave the rest queued.
using EventSource = std::function<bool(SDL_Event&)>;
