#include "drawing/button.h"

#include "drawing/text.h"

namespace {
constexpr SDL_Color kOutline{240, 125, 155, 255};
constexpr SDL_Color kEnabledFill{255, 224, 235, 255};
constexpr SDL_Color kHoverFill{255, 238, 245, 255};    // a shade lighter under the pointer
constexpr SDL_Color kPressedFill{242, 196, 213, 255};  // a shade darker while held down
constexpr SDL_Color kEnabledText{75, 35, 55, 255};
constexpr SDL_Color kDisabledFill{225, 225, 230, 255};
constexpr SDL_Color kDisabledText{130, 130, 135, 255};
}  // namespace

void drawButton(DrawContext& draw, const Button& button, bool enabled) {
    SDL_Color fill = enabled ? kEnabledFill : kDisabledFill;
    if (enabled && insideButton(draw.pointer.x, draw.pointer.y, button.rect)) {
        fill = draw.pointerDown ? kPressedFill : kHoverFill;
    }
    SDL_SetRenderDrawColor(draw.renderer, fill.r, fill.g, fill.b, fill.a);
    SDL_RenderFillRect(draw.renderer, &button.rect);
    SDL_SetRenderDrawColor(draw.renderer, kOutline.r, kOutline.g, kOutline.b, kOutline.a);
    SDL_RenderRect(draw.renderer, &button.rect);
    // Left-aligned with a 10-pixel inset, centred for one 22-pixel line of the interface font.
    drawText(draw, button.rect.x + 10.0f, button.rect.y + (button.rect.h - 22.0f) * 0.5f, button.label,
             enabled ? kEnabledText : kDisabledText);
}

bool insideButton(float x, float y, const SDL_FRect& rect) {
    return rect.x <= x && x <= rect.x + rect.w && rect.y <= y && y <= rect.y + rect.h;
}
