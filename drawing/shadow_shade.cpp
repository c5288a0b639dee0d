/*
 * Paints the four shadow opacities side by side into one texture, then covers rectangles with
 * pieces copied from the square that the band picks.
 */
#include "drawing/shadow_shade.h"

#include <algorithm>

#include "drawing/palette.h"

namespace {

constexpr int kShadeSize = 256;  // each opacity's square

}  // namespace

TextureHandle makeShadowShade(SDL_Renderer* renderer) {
    SurfaceHandle pixels{SDL_CreateSurface(kShadeSize * 4, kShadeSize, SDL_PIXELFORMAT_ARGB8888)};
    if (pixels == nullptr) {
        return nullptr;
    }
    for (int band = 0; band < 4; ++band) {
        // Band 2, for example, starts at x = 512. The fill stores the alpha as it is, without
        // blending, so the square keeps exactly that opacity.
        const SDL_Rect square{band * kShadeSize, 0, kShadeSize, kShadeSize};
        SDL_FillSurfaceRect(pixels.get(), &square, SDL_MapSurfaceRGBA(pixels.get(), kShadow.r, kShadow.g, kShadow.b, kShadowAlpha[band]));
    }
    TextureHandle shade{SDL_CreateTextureFromSurface(renderer, pixels.get())};
    if (shade != nullptr) {
        SDL_SetTextureBlendMode(shade.get(), SDL_BLENDMODE_BLEND);
    }
    return shade;
}

// A square of the shade at a time: a rectangle larger than one is covered in pieces.
void shadeRect(SDL_Renderer* renderer, SDL_Texture* shade, int band, const SDL_FRect& rect) {
    const auto size = static_cast<float>(kShadeSize);
    for (float y = rect.y; y < rect.y + rect.h; y += size) {
        for (float x = rect.x; x < rect.x + rect.w; x += size) {
            // The last piece of a row or column is cut to what remains: a width of 600 is covered
            // by 256, 256 and 88. Source and target stay the same size, so nothing is scaled or
            // read from the next band.
            const SDL_FRect source{static_cast<float>(band) * size, 0.0f, std::min(size, rect.x + rect.w - x),
                                   std::min(size, rect.y + rect.h - y)};
            const SDL_FRect target{x, y, source.w, source.h};
            SDL_RenderTexture(renderer, shade, &source, &target);
        }
    }
}
