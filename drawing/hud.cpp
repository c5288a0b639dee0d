#include "drawing/hud.h"

#include <string>
#include <string_view>

#include "drawing/text.h"

void drawHud(DrawContext& draw, const Progress& progress, int activeSlot, std::string_view notSaving,
             std::span<const Button> topBarButtons, float pointsPulse) {
    const std::string points = "TOMATO POINTS: " + std::to_string(progress.points);
    if (pointsPulse > 0.0f) {
        const SDL_FPoint size = measureText(draw, points);
        const SDL_FRect glow{11.0f, 10.0f, size.x + 8.0f, size.y + 4.0f};
        SDL_SetRenderDrawColor(draw.renderer, 255, 222, 120, static_cast<Uint8>(200.0f * pointsPulse));
        SDL_RenderFillRect(draw.renderer, &glow);
    }
    drawText(draw, 15.0f, 12.0f, points, SDL_Color{210, 55, 85, 255});
    drawText(draw, 15.0f, 35.0f, "HELPERS: " + std::to_string(progress.helperCount), SDL_Color{65, 65, 90, 255});
    for (const Button& button : topBarButtons) {
        drawButton(draw, button, true);
    }
    drawText(draw, 15.0f, 58.0f, "SAVE SLOT: " + std::to_string(activeSlot), SDL_Color{120, 90, 120, 255});
    if (!notSaving.empty()) {
        drawNotSavingLine(draw, 15.0f, 81.0f, notSaving, SDL_Color{200, 30, 40, 255});
    }
}

void drawNotSavingLine(DrawContext& draw, float x, float y, std::string_view label, SDL_Color colour) {
    drawText(draw, x, y, std::string(label), colour);
}
