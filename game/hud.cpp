/*
 * Writes three lines at fixed places, 23 units apart, and draws the given buttons before the last
 * one, so the slot line lies on top wherever they overlap.
 */
#include "game/hud.h"

#include <string>

#include "ui/text.h"

void drawHud(DrawContext& draw, const Progress& progress, int activeSlot, std::span<const Button> topBarButtons) {
    drawText(draw, 15.0f, 12.0f, "TOMATO POINTS: " + std::to_string(progress.points), SDL_Color{210, 55, 85, 255});
    drawText(draw, 15.0f, 35.0f, "HELPERS: " + std::to_string(progress.helperCount), SDL_Color{65, 65, 90, 255});
    for (const Button& button : topBarButtons) {
        drawButton(draw, button, true);
    }
    drawText(draw, 15.0f, 58.0f, "SAVE SLOT: " + std::to_string(activeSlot), SDL_Color{120, 90, 120, 255});
}
