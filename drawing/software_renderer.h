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

// The pixel format the software renderer draws the window in: the first texture format it
// offers (it prefers its window's). The window's own pixel format can differ: in the browser the
// window says XRGB8888 while SDL draws it in XBGR8888.
inline SDL_PixelFormat softwareWindowFormat(SDL_Renderer* renderer) {
    const auto* formats = static_cast<const SDL_PixelFormat*>(
        SDL_GetPointerProperty(SDL_GetRendererProperties(renderer), SDL_PROP_RENDERER_TEXTURE_FORMATS_POINTER, nullptr));
    return formats != nullptr ? formats[0] : SDL_PIXELFORMAT_UNKNOWN;
}

// The format of a texture that the software renderer copies onto its window as plain memory:
// the window's own, where that has four bytes a pixel and no alpha to keep (XRGB8888 on the
// desktop, XBGR8888 in the browser). SDL_PIXELFORMAT_UNKNOWN on any other renderer or window.
inline SDL_PixelFormat plainCopyFormat(SDL_Renderer* renderer) {
    if (!onSoftwareRenderer(renderer)) {
        return SDL_PIXELFORMAT_UNKNOWN;
    }
    const SDL_PixelFormat format = softwareWindowFormat(renderer);
    return format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_XBGR8888 ? format : SDL_PIXELFORMAT_UNKNOWN;
}
