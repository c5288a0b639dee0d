/*
 * Paints a still scene, laid out in 320 by 180 coordinates, into the texture it is given, from
 * back to front: ground, splats, Yorl, two helpers and a tomato in flight. The equipped looks come
 * from shared variables read during the call, so a change of look shows after another call.
 */
#include "menus/title_preview.h"

#include "game/helper_figure.h"
#include "shop/skin_state.h"
#include "ui/text.h"

namespace {
void drawStretched(SDL_Texture* texture, float x, float y, float w, float h) {
    const SDL_FRect destination{x, y, w, h};
    SDL_RenderTexture(gRenderer, texture, nullptr, &destination);
}
}  // namespace

bool renderTitlePreview(SDL_Texture* preview, const SpriteSet& sprites) {
    if (!SDL_SetRenderTarget(gRenderer, preview)) {
        return false;
    }
    SDL_SetRenderDrawColor(gRenderer, 245, 245, 239, 255);
    SDL_RenderClear(gRenderer);
    const SDL_FRect ground{0.0f, 150.0f, 320.0f, 30.0f};
    SDL_SetRenderDrawColor(gRenderer, 224, 226, 215, 255);
    SDL_RenderFillRect(gRenderer, &ground);
    SDL_SetRenderDrawColor(gRenderer, 195, 195, 180, 255);
    SDL_RenderLine(gRenderer, 0.0f, 150.0f, 320.0f, 150.0f);

    SDL_Texture* flying = nullptr;
    SDL_Texture* splat = nullptr;
    // Pumpkins that are not ready fall through to the splat frames; with no frames either, both
    // pointers stay null and the tomatoes are left out.
    if (tomatoSkin == 1 && sprites.pumpkinSpritesReady) {
        flying = sprites.pumpkinInAirTexture;
        splat = sprites.pumpkinSplatTexture;
    } else if (!sprites.splatFrames.empty()) {
        flying = sprites.splatFrames.front().texture;
        splat = sprites.splatFrames.back().texture;
    }
    // Drawn before Yorl, whose box overlaps both splats.
    if (splat != nullptr) {
        drawStretched(splat, 135.0f, 93.0f, 38.0f, 38.0f);
        drawStretched(splat, 235.0f, 113.0f, 38.0f, 38.0f);
    }
    drawStretched(yorlPicture(sprites, yorlSkin, false), 48.0f, 45.0f, 224.0f, 126.0f);
    drawHelper(19.0f, 180.0f, 0.45f, false, helperSkin);
    drawHelper(301.0f, 180.0f, 0.45f, true, helperSkin);
    if (flying != nullptr) {
        drawStretched(flying, 198.0f, 125.0f, 34.0f, 34.0f);
    }
    // Null gives drawing back to the default target; otherwise later drawing would land in the
    // preview.
    SDL_SetRenderTarget(gRenderer, nullptr);
    return true;
}
