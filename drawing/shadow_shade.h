// The shade the kids' shadows are blended from on the software renderer: black at each of the
// shadow's opacities, a square apiece. Blending a picture's pixel of black at opacity a leaves
// exactly what filling the pixel with that colour does (both take the pixel times 255 - a, over
// 255, cut down), but where the window's pixels are not in an order the renderer has a fast fill
// for (the browser's), a blended fill costs several times what blending a picture does.
#pragma once

#include <SDL3/SDL.h>

#include "assets/sdl_handles.h"

// The shadow's passes, the outermost first: a band of the shade each.
constexpr Uint8 kShadowAlpha[4] = {30, 25, 20, 15};

TextureHandle makeShadowShade(SDL_Renderer* renderer);

// Blends black at the band's opacity over `rect`, in window pixels (the renderer's scale 1).
void shadeRect(SDL_Renderer* renderer, SDL_Texture* shade, int band, const SDL_FRect& rect);
