#include "drawing/hud.h"

#include <string>
#include <string_view>

#include "drawing/text.h"

void drawHud(DrawContext& draw, const Progress& progress, int activeSlot, std::string_view notSaving,
             std::span<const Button> topBarButtons) {
    drawText(draw, 15.0f, 12.0f, "TOMATO POINTS: " + std::to_string(progress.points), SDL_Color{210, 55, 85, 255});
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
