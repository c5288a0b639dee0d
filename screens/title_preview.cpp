/*
 * Paints the scene from back to front at fixed places in the 320 by 180 texture, so the order of
 * the calls decides what covers what. Both ways out hand rendering back to the window.
 */
#include "screens/title_preview.h"

#include "drawing/density.h"
#include "drawing/helper_figure.h"
#include "drawing/palette.h"
#include "drawing/skin_pictures.h"

namespace {
void drawStretched(SDL_Renderer* renderer, const Picture& picture, float x, float y, float w, float h) {
    drawPicture(renderer, picture, SDL_FRect{x, y, w, h});
}
}  // namespace

bool renderTitlePreview(DrawContext& draw, SDL_Texture* preview, const SpriteSet& sprites, const Skins& skins) {
    SDL_Renderer* const renderer = draw.renderer;
    if (!drawIntoLayer(draw, preview)) {
        // Needed on failure too, or the caller's next drawing could land in a texture.
        SDL_SetRenderTarget(renderer, nullptr);
        return false;
    }
    setDrawColour(renderer, kPreviewField);
    SDL_RenderClear(renderer);
    // The ground fills the rows from 150 to the bottom edge, 150 + 30 = 180.
    const SDL_FRect ground{0.0f, 150.0f, 320.0f, 30.0f};
    setDrawColour(renderer, kPreviewGround);
    SDL_RenderFillRect(renderer, &ground);
    setDrawColour(renderer, kPreviewHorizon);
    SDL_RenderLine(renderer, 0.0f, 150.0f, 320.0f, 150.0f);

    // The equipped look's own pair comes first, else the first and last splat frames. With
    // neither, both stay null and the tomato and splats are left out. The pointers borrow from the
    // sprites.
    const Picture* flying = nullptr;
    const Picture* splat = nullptr;
    if (const LookPictures* own = ownPictures(sprites, lookIndex(skins.tomato))) {
        flying = &own->first;
        splat = &own->second;
    } else if (!sprites.splatFrames.empty()) {
        flying = &sprites.splatFrames.front().picture;
        splat = &sprites.splatFrames.back().picture;
    }
    if (splat != nullptr) {
        drawStretched(renderer, *splat, 135.0f, 93.0f, 38.0f, 38.0f);
        drawStretched(renderer, *splat, 235.0f, 113.0f, 38.0f, 38.0f);
    }
    // Drawn over the splats, whose rectangles overlap this one; it is centred, as 48 + 224 / 2 =
    // 160.
    drawStretched(renderer, yorlPicture(sprites, skins.yorl, false), 48.0f, 45.0f, 224.0f, 126.0f);
    drawHelper(draw, 19.0f, 180.0f, 0.45f, false, skins.helper);
    // Mirrors the first helper's place: 320 - 19 = 301.
    drawHelper(draw, 301.0f, 180.0f, 0.45f, true, skins.helper);
    if (flying != nullptr) {
        drawStretched(renderer, *flying, 198.0f, 125.0f, 34.0f, 34.0f);
    }
    SDL_SetRenderTarget(renderer, nullptr);
    return true;
}
