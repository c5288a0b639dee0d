/*
 * Draws a button as fill, outline and label, choosing the fill with the same insideButton test
 * that screens can use for clicks, so the highlight and the clickable area agree.
 */
#include "drawing/button.h"

#include "drawing/palette.h"
#include "drawing/text.h"

void drawButton(DrawContext& draw, const Button& button, bool enabled) {
    SDL_Color fill = enabled ? kButtonFill : kDisabledFill;
    // Disabled buttons skip the pointer test and keep their fill.
    if (enabled && insideButton(draw.pointer.x, draw.pointer.y, button.rect)) {
        fill = draw.pointerDown ? kButtonPressedFill : kButtonHoverFill;
    }
    setDrawColour(draw.renderer, fill);
    SDL_RenderFillRect(draw.renderer, &button.rect);
    // The outline follows the fill, which would otherwise paint over it.
    setDrawColour(draw.renderer, kFrameLine);
    SDL_RenderRect(draw.renderer, &button.rect);
    // Left-aligned with a 10-pixel inset, centred for one 22-pixel line of the interface font.
    drawText(draw, button.rect.x + 10.0f, button.rect.y + (button.rect.h - 22.0f) * 0.5f, button.label,
             enabled ? kInk : kDisabledText);
}

bool insideButton(float x, float y, const SDL_FRect& rect) {
    return rect.x <= x && x <= rect.x + rect.w && rect.y <= y && y <= rect.y + rect.h;
}
