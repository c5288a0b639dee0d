// Whether a renderer is SDL's software renderer: the one whose pixels the game can reason about
// exactly (which pixels a rectangle fills, how a copy is cut), and where scaling a picture or
// converting a pixel format costs real time on the processor.
#pragma once

#include <SDL3/SDL.h>

#include <cstring>

inline bool onSoftwareRenderer(SDL_Renderer* renderer) {
    const char* name = SDL_GetRendererName(renderer);
    return name != nullptr && std::strcmp(name, SDL_SOFTWARE_RENDERER) == 0;
}
