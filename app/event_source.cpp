/*
 * Feeds screens straight from SDL's queue, one event per call.
 */
#include "app/game.h"

EventSource sdlEventQueue() {
    return [](SDL_Event& event) { return SDL_PollEvent(&event); };
}
