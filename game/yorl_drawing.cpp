#include "game/yorl_drawing.h"

#include "game/skin_pictures.h"
#include "ui/painted_part.h"

void drawYorl(DrawContext& draw, const SpriteSet& sprites, YorlSkin skin, bool eating, const SDL_FRect& yorlBox) {
    SDL_Texture* picture = yorlPicture(sprites, skin, eating);
    if (picture == nullptr) {
        return;
    }
    // Yorl fills about a third of his canvas; the rest need not be blended.
    if (const SDL_Rect* painted = opaqueAreaOf(sprites, picture)) {
        renderPaintedPart(draw.renderer, picture, *painted, yorlBox);
    } else {
        SDL_RenderTexture(draw.renderer, picture, nullptr, &yorlBox);
    }
}
