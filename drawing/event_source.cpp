/*
 * Supplies events by polling SDL's queue, one for each call.
 */
#include "drawing/event_source.h"

EventSource sdlEventQueue() {
    return [](SDL_Event& event) { return SDL_PollEvent(&event); };
}
