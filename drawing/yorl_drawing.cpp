/*
 * Passes whichever picture yorlPicture picks, a reference and so never null, to drawPicture.
 */
#include "drawing/yorl_drawing.h"

#include "drawing/skin_pictures.h"

void drawYorl(DrawContext& draw, const SpriteSet& sprites, YorlSkin skin, bool eating, const SDL_FRect& yorlBox) {
    drawPicture(draw.renderer, yorlPicture(sprites, skin, eating), yorlBox);
}
