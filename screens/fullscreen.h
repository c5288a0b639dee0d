// Switches the window between windowed and the platform's borderless fullscreen.
#pragma once

#include <SDL3/SDL.h>

#include "base/log.h"

struct WindowState {
    SDL_Window* window = nullptr;  // lent by start-up
    bool fullscreen = false;       // follows only requests the platform accepted
    Log* log = nullptr;            // where a change is said; lent by the game
};

// A refusal is reported and changes nothing.
void toggleFullscreen(WindowState& window);
