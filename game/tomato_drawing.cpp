/*
 * Draws a tomato from its animation frame or, failing that, its skin's own texture, centred on its
 * position and 0.16 of the window wide. Where the picture's opaque area is known,
 * renderPaintedPart does the drawing; otherwise the whole texture is stretched.
 */
#include "game/tomato_drawing.h"

#include "game/skin_pictures.h"
#include "ui/painted_part.h"

int tomatoOpacity(const Tomato& tomato, Uint64 frameNow) {
    if (tomato.phase != TomatoPhase::Fading) {
        return 255;
    }
    // Halfway, at 500 ms, this leads to 127.5, cut to 127; at exactly 1000 ms the formula itself
    // reaches 0.
    const float elapsed = static_cast<float>(frameNow - tomato.fadeStartedAt) / 1000.0f;
    if (elapsed > 1.0f) {
        return 0;
    }
    return static_cast<int>((1.0f - elapsed) * 255.0f);
}

void drawTomato(DrawContext& draw, const Tomato& tomato, const TomatoScene& scene) {
    // The frame is kept beside its texture because it carries its own opaque area; a skin's
    // texture has to have its area looked up.
    const GifFrame* frame = tomatoFrame(*scene.sprites, scene.skin, tomato.frameIndex);
    SDL_Texture* picture =
        frame ? frame->texture : tomatoPicture(*scene.sprites, scene.skin, tomatoLanded(tomato), tomato.frameIndex);
    if (picture == nullptr) {
        // Without any picture the game still shows where tomatoes are.
        const SDL_FRect square{tomato.pos.x - 10.0f, tomato.pos.y - 10.0f, 20.0f, 20.0f};
        SDL_SetRenderDrawColor(draw.renderer, 220, 40, 40, 255);
        SDL_RenderFillRect(draw.renderer, &square);
        return;
    }
    const float width = 0.16f * static_cast<float>(scene.windowWidth);
    float textureWidth = 0.0f;
    float textureHeight = 0.0f;
    SDL_GetTextureSize(picture, &textureWidth, &textureHeight);
    // In a window 1000 wide, a 400 by 300 texture is drawn 160 by 120; a texture with no known
    // size becomes a square.
    const float height = (textureWidth > 0.0f && textureHeight > 0.0f) ? textureHeight * width / textureWidth : width;

    // The texture is shared by every tomato, so the fade is set and undone around each draw.
    SDL_SetTextureAlphaMod(picture, static_cast<Uint8>(tomatoOpacity(tomato, scene.frameNow)));
    const SDL_FRect destination{tomato.pos.x - width / 2.0f, tomato.pos.y - height / 2.0f, width, height};
    const SDL_Rect* painted = frame ? &frame->opaqueArea : opaqueAreaOf(*scene.sprites, picture);
    if (painted != nullptr) {
        renderPaintedPart(draw.renderer, picture, *painted, destination);
    } else {
        SDL_RenderTexture(draw.renderer, picture, nullptr, &destination);
    }
    SDL_SetTextureAlphaMod(picture, 255);
}
