#include "app/render_driver.h"

#include <SDL3/SDL.h>

const char* rendererForThisSystem() {
    // The page sets SDL_RENDER_DRIVER from its address ("?renderer=opengles2"), for measuring.
    return SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr ? nullptr : SDL_SOFTWARE_RENDERER;
}
