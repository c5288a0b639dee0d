/*
 * Keeps the renderer, font and text cache in step with one scale. setDrawScale stores it in the
 * context, and the other functions read it there to turn units into pixels or back. A layer is
 * made, drawn into and then copied; drawIntoLayer leaves it as the render target, so the caller
 * selects the window again before copyLayer.
 */
#include "drawing/density.h"

#include <SDL3_ttf/SDL_ttf.h>

#include <cmath>

#include "drawing/text.h"

namespace {

int inPixels(float units, float scale) { return static_cast<int>(std::lround(units * scale)); }

}  // namespace

void setDrawScale(DrawContext& draw, float scale) {
    // Written as a negation so that NaN, which fails every comparison, also becomes 1.
    if (!(scale > 0.0f) || !std::isfinite(scale)) {
        scale = 1.0f;
    }
    const bool changed = scale != draw.scale;
    draw.scale = scale;
    if (draw.renderer != nullptr) {
        SDL_Texture* target = SDL_GetRenderTarget(draw.renderer);
        // SDL keeps a scale for each render target, so the window is selected first and the
        // caller's target put back.
        SDL_SetRenderTarget(draw.renderer, nullptr);
        SDL_SetRenderScale(draw.renderer, scale, scale);
        SDL_SetRenderTarget(draw.renderer, target);
    }
    if (draw.font != nullptr && TTF_GetFontSize(draw.font) != kInterfaceFontPoints * scale) {
        setFontPixels(draw, kInterfaceFontPoints * scale);
    }
    if (changed) {
        clearTextCache(draw);  // its pictures were rasterised for the old scale
    }
}

SDL_Point layoutSize(const DrawContext& draw) {
    int w = 0;
    int h = 0;
    SDL_GetRenderOutputSize(draw.renderer, &w, &h);
    return SDL_Point{static_cast<int>(std::lround(static_cast<float>(w) / draw.scale)),
                     static_cast<int>(std::lround(static_cast<float>(h) / draw.scale))};
}

TextureHandle makeLayer(const DrawContext& draw, SDL_PixelFormat format, int w, int h) {
    // 960 by 540 units at scale 1.5 give 1440 by 810 pixels.
    return TextureHandle{SDL_CreateTexture(draw.renderer, format, SDL_TEXTUREACCESS_TARGET,
                                           inPixels(static_cast<float>(w), draw.scale),
                                           inPixels(static_cast<float>(h), draw.scale))};
}

bool drawIntoLayer(const DrawContext& draw, SDL_Texture* layer) {
    return SDL_SetRenderTarget(draw.renderer, layer) && SDL_SetRenderScale(draw.renderer, draw.scale, draw.scale);
}

void copyLayer(const DrawContext& draw, SDL_Texture* layer) {
    float w = 0.0f;
    float h = 0.0f;
    SDL_GetTextureSize(layer, &w, &h);
    const SDL_FRect whole{0.0f, 0.0f, w, h};
    // At scale 1 the texture's pixel size is also its drawn size.
    SDL_SetRenderScale(draw.renderer, 1.0f, 1.0f);
    SDL_RenderTexture(draw.renderer, layer, nullptr, &whole);
    SDL_SetRenderScale(draw.renderer, draw.scale, draw.scale);
}
