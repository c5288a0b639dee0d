#include "drawing/hud.h"

#include <string>

std::vector<TextLine> hudLines(const Progress& progress, int activeSlot, std::string_view notSaving) {
    std::vector<TextLine> lines{
        {15.0f, 12.0f, "TOMATO POINTS: " + std::to_string(progress.points), SDL_Color{210, 55, 85, 255}},
        {15.0f, 35.0f, "HELPERS: " + std::to_string(progress.helperCount), SDL_Color{65, 65, 90, 255}},
        {15.0f, 58.0f, "SAVE SLOT: " + std::to_string(activeSlot), SDL_Color{120, 90, 120, 255}}};
    if (!notSaving.empty()) {
        lines.push_back({15.0f, 81.0f, std::string(notSaving), SDL_Color{200, 30, 40, 255}});
    }
    return lines;
}

void drawHud(DrawContext& draw, const std::vector<TextLine>& lines, float pointsPulse) {
    if (pointsPulse > 0.0f && !lines.empty()) {
        const SDL_FPoint size = measureText(draw, lines.front().text);
        const SDL_FRect glow{11.0f, 10.0f, size.x + 8.0f, size.y + 4.0f};
        SDL_SetRenderDrawColor(draw.renderer, 255, 222, 120, static_cast<Uint8>(200.0f * pointsPulse));
        SDL_RenderFillRect(draw.renderer, &glow);
    }
    drawLines(draw, lines);
}
