// Drawing only the painted part of a mostly transparent picture. The result looks the same as
// drawing the whole picture into the rectangle, but the renderer skips the empty rest, which
// matters on the software renderer with big canvases and many tomatoes.
#pragma once

#include <SDL3/SDL.h>

// Draws `painted` (in texture pixels) of `texture` where it falls when the whole texture is
// stretched over `destination`.
void renderPaintedPart(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& painted, const SDL_FRect& destination);
