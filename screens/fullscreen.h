// Switches the window between windowed and the platform's borderless fullscreen.
#pragma once

#include <SDL3/SDL.h>

#include "base/log.h"

struct WindowState {
    SDL_Window* window = nullptr;  // lent by start-up
    bool fullscreen = false;       // follows only requests the platform accepted
    Log* log = nullptr;            // where a change is said; lent by the game
};

// The player's toggle: the change is said ("Fullscreen: ON"); a refusal is reported and changes
// nothing.
void toggleFullscreen(WindowState& window);

// The remembered choice, taken at start without a word: the player pressed nothing. A refusal
// is reported and changes nothing.
void applyRememberedFullscreen(WindowState& window, bool fullscreen);

// Minimised, hidden or wholly covered: nothing drawn could be seen.
bool windowShowsNothing(const WindowState& window);
