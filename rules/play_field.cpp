/*
 * Derives the whole layout from the window size, with Yorl's left edge passed through unchanged.
 */
#include "rules/play_field.h"

PlayField layoutPlayField(int windowWidth, int windowHeight, float yorlX) {
    PlayField field;
    field.w = static_cast<float>(windowWidth);
    field.h = static_cast<float>(windowHeight);
    field.yorlWidth = 0.7f * field.w;
    field.yorlHeight = 0.5625f * field.yorlWidth;  // the sprites are 16:9
    // In a 1280 by 720 window Yorl is 896 by 504 and his top is at 191; at height 500 it would be
    // -29, so 0 is used.
    const float top = field.h - field.yorlHeight - 25.0f;
    field.yorlTop = top > 0.0f ? top : 0.0f;
    field.yorlBox = SDL_FRect{yorlX, field.yorlTop, field.yorlWidth, field.yorlHeight};
    field.throwOrigin = Vec2{0.06f * field.w, 0.78f * field.h};
    return field;
}

void moveYorlBox(PlayField& field, float yorlX) { field.yorlBox.x = yorlX; }

Vec2 boxCentre(const SDL_FRect& box) { return Vec2{box.x + 0.5f * box.w, box.y + 0.5f * box.h}; }
