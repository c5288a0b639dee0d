// What a picture's alpha says about it: where it is painted at all, and where it is certainly
// opaque. The play field leaves out a tomato hidden under opaque tomatoes drawn after it
// (drawing/hidden_tomatoes.h) from these rows, worked out once when the picture is decoded.
#pragma once

#include <SDL3/SDL.h>

#include <vector>

#include "assets/picture.h"
#include "assets/sdl_handles.h"

// The surface in RGBA32, a copy either way; null when it cannot be converted.
SurfaceHandle asRgba(SDL_Surface* surface);

// The longest run of each row of an RGBA32 surface whose pixels, and every pixel within two of
// them, are fully opaque: what drawing it certainly covers, even filtered at its edges.
std::vector<OpaqueRun> opaqueRuns(const SDL_Surface* rgba);

// Each row's painted extent: everything of the row that drawing the picture can touch.
std::vector<OpaqueRun> paintedRuns(const SDL_Surface* rgba);

// The smallest rectangle holding every pixel of the surface whose alpha is not zero; the whole
// surface when it has no alpha, an empty rectangle when it is entirely transparent.
SDL_Rect opaqueBounds(SDL_Surface* surface);
