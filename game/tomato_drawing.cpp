#include "game/tomato_drawing.h"

#include "ui/painted_part.h"
#include "ui/text.h"

int tomatoOpacity(const Tomato& tomato, Uint64 frameNow) {
    if (!tomato.fading) {
        return 255;
    }
    const float elapsed = static_cast<float>(frameNow - tomato.fadeStartedAt) / 1000.0f;
    if (elapsed > 1.0f) {
        return 0;
    }
    return static_cast<int>((1.0f - elapsed) * 255.0f);
}

void drawTomato(const Tomato& tomato, const TomatoLook& look) {
    const GifFrame* frame = tomatoFrame(*look.sprites, look.tomatoSkin, tomato.frameIndex);
    SDL_Texture* picture = frame ? frame->texture : tomatoPicture(*look.sprites, look.tomatoSkin, tomato.landed, tomato.frameIndex);
    if (picture == nullptr) {
        // Without any picture the game still shows where tomatoes are.
        const SDL_FRect square{tomato.pos.x - 10.0f, tomato.pos.y - 10.0f, 20.0f, 20.0f};
        SDL_SetRenderDrawColor(gRenderer, 220, 40, 40, 255);
        SDL_RenderFillRect(gRenderer, &square);
        return;
    }
    const float width = 0.16f * static_cast<float>(look.windowWidth);
    float textureWidth = 0.0f;
    float textureHeight = 0.0f;
    SDL_GetTextureSize(picture, &textureWidth, &textureHeight);
    const float height = (textureWidth > 0.0f && textureHeight > 0.0f) ? textureHeight * width / textureWidth : width;

    // The texture is shared by every tomato, so the fade is set and undone around each draw.
    SDL_SetTextureAlphaMod(picture, static_cast<Uint8>(tomatoOpacity(tomato, look.frameNow)));
    const SDL_FRect destination{tomato.pos.x - width / 2.0f, tomato.pos.y - height / 2.0f, width, height};
    const SDL_Rect* painted = frame ? &frame->opaqueArea : opaqueAreaOf(*look.sprites, picture);
    if (painted != nullptr) {
        renderPaintedPart(picture, *painted, destination);
    } else {
        SDL_RenderTexture(gRenderer, picture, nullptr, &destination);
    }
    SDL_SetTextureAlphaMod(picture, 255);
}
