// Switches the window between windowed and the platform's borderless fullscreen.
#pragma once

#include <SDL3/SDL.h>

// `fullscreen` follows only requests the platform accepted; a refusal is reported and changes
// nothing.
void toggleFullscreen(SDL_Window* window, bool& fullscreen);
