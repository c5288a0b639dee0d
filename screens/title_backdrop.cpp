/*
 * Paints the title's background through two cached textures, the preview and a window-sized
 * composition of it. Each frame first refreshes the preview, then the composed texture, and copies
 * the latter to the window. A redrawn preview marks the composition stale, so the two steps must
 * run in that order. All the cache state lives in the TitleBackdrop the caller passes in.
 */
#include "screens/title_backdrop.h"

#include <algorithm>
#include <cmath>

#include "drawing/density.h"
#include "drawing/palette.h"
#include "screens/title_preview.h"

namespace {

// A shift smaller than this moves no pixel the player could see.
constexpr float kShiftTolerance = 0.25f;

// Draws into whichever render target is current, so the same code serves the cached texture and
// the window. Without a preview, only the background and the dimming are drawn.
void compose(SDL_Renderer* renderer, const TitleBackdrop& backdrop, int w, int h, float shiftX, float shiftY) {
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    setDrawColour(renderer, kBackdrop);
    SDL_RenderClear(renderer);
    if (backdrop.preview != nullptr) {
        const SDL_FRect sharp = previewRect(fw, fh, shiftX, shiftY);
        // Four faint offset copies under one sharper copy: a cheap soft focus.
        SDL_SetTextureAlphaMod(backdrop.preview.get(), 45);
        const float offsets[4][2] = {{-4.0f, 0.0f}, {4.0f, 0.0f}, {0.0f, -4.0f}, {0.0f, 4.0f}};
        for (const auto& offset : offsets) {
            const SDL_FRect soft{sharp.x + offset[0], sharp.y + offset[1], sharp.w, sharp.h};
            SDL_RenderTexture(renderer, backdrop.preview.get(), nullptr, &soft);
        }
        SDL_SetTextureAlphaMod(backdrop.preview.get(), 220);
        SDL_RenderTexture(renderer, backdrop.preview.get(), nullptr, &sharp);
        // The alpha setting stays with the texture, so full alpha is put back for later use.
        SDL_SetTextureAlphaMod(backdrop.preview.get(), 255);
    }
    const SDL_FRect whole{0.0f, 0.0f, fw, fh};
    setDrawColour(renderer, kBackdropDimming);
    SDL_RenderFillRect(renderer, &whole);
}

}  // namespace

// Must apply the same test as drawTitleBackdrop, or the answer differs from what gets drawn.
// Composed at 1.0, a shift of 1.2 still answers 1.0, while 1.25 reaches the tolerance and answers
// 1.25.
void composedShift(const TitleBackdrop& backdrop, float shiftX, float shiftY, float& x, float& y) {
    const bool moved = !backdrop.composedValid || std::fabs(shiftX - backdrop.shiftX) >= kShiftTolerance ||
                       std::fabs(shiftY - backdrop.shiftY) >= kShiftTolerance;
    x = moved ? shiftX : backdrop.shiftX;
    y = moved ? shiftY : backdrop.shiftY;
}

// The textures themselves are kept; clearing both flags makes the next draw fill them again.
void forgetTitleBackdrop(TitleBackdrop& backdrop) {
    backdrop.previewDrawn = false;
    backdrop.composedValid = false;
}

SDL_FRect previewRect(float windowWidth, float windowHeight, float shiftX, float shiftY) {
    // The larger ratio wins, so both sides are covered whatever the window's shape. For 1280 by
    // 720 the height gives 780 / 180 = 4.33 and the width 1340 / 320 = 4.19; 4.33 makes the
    // picture about 1387 by 780, starting near (-53, -30).
    const float scale = std::max((windowHeight + 60.0f) / static_cast<float>(kPreviewHeight),
                                 (windowWidth + 60.0f) / static_cast<float>(kPreviewWidth));
    const float width = static_cast<float>(kPreviewWidth) * scale;
    const float height = static_cast<float>(kPreviewHeight) * scale;
    return SDL_FRect{(windowWidth - width) * 0.5f + shiftX, (windowHeight - height) * 0.5f + shiftY, width, height};
}

bool refreshPreview(DrawContext& draw, TitleBackdrop& backdrop, const SpriteSet& sprites, const Skins& skins) {
    // False also means nothing needed drawing, not only that drawing failed.
    if (backdrop.preview == nullptr || (backdrop.previewDrawn && backdrop.previewSkins == skins)) {
        return false;
    }
    // On failure the last picture stays, and the next frame tries again.
    if (!renderTitlePreview(draw, backdrop.preview.get(), sprites, skins)) {
        return false;
    }
    backdrop.previewDrawn = true;
    backdrop.previewSkins = skins;
    // The composed texture still holds the old preview.
    backdrop.composedValid = false;
    return true;
}

void drawTitleBackdrop(DrawContext& draw, TitleBackdrop& backdrop, const SpriteSet& sprites, const Skins& skins, int w,
                       int h, float shiftX, float shiftY) {
    SDL_Renderer* const renderer = draw.renderer;
    refreshPreview(draw, backdrop, sprites, skins);
    if (backdrop.composed == nullptr || backdrop.width != w || backdrop.height != h || backdrop.scale != draw.scale) {
        backdrop.composed.reset();  // the old one goes before the new one is made
        backdrop.composed = makeLayer(draw, SDL_PIXELFORMAT_RGBA8888, w, h);
        // Stored even when no texture was made: the null pointer alone makes the next frame try
        // again.
        backdrop.width = w;
        backdrop.height = h;
        backdrop.scale = draw.scale;
        backdrop.composedValid = false;
        if (backdrop.composed != nullptr) {
            // The composition already holds background and dimming, so it replaces the window's
            // pixels without blending.
            SDL_SetTextureBlendMode(backdrop.composed.get(), SDL_BLENDMODE_NONE);
        }
    }
    if (backdrop.composed == nullptr) {
        compose(renderer, backdrop, w, h, shiftX, shiftY);  // no render targets: straight into the window
        return;
    }
    // Measured from the shift last composed, not from the last frame, so a slow drift adds up
    // until it passes the tolerance.
    const bool moved = std::fabs(shiftX - backdrop.shiftX) >= kShiftTolerance ||
                       std::fabs(shiftY - backdrop.shiftY) >= kShiftTolerance;
    if (!backdrop.composedValid || moved) {
        if (!drawIntoLayer(draw, backdrop.composed.get())) {
            // The stored shift and flag stay untouched, so the next frame tries the layer again.
            SDL_SetRenderTarget(renderer, nullptr);
            compose(renderer, backdrop, w, h, shiftX, shiftY);
            return;
        }
        compose(renderer, backdrop, w, h, shiftX, shiftY);
        // The window must be the target again before the copy below, which reads from this
        // texture.
        SDL_SetRenderTarget(renderer, nullptr);
        backdrop.shiftX = shiftX;
        backdrop.shiftY = shiftY;
        backdrop.composedValid = true;
    }
    SDL_RenderTexture(renderer, backdrop.composed.get(), nullptr, nullptr);
}
