#include "drawing/hud.h"

#include <string>

#include "rules/kids_rate.h"

std::vector<TextLine> hudLines(const Progress& progress, int activeSlot, std::string_view notSaving) {
    std::vector<TextLine> lines{
        {15.0f, 12.0f, "TOMATO POINTS: " + std::to_string(progress.points), SDL_Color{210, 55, 85, 255}},
        {15.0f, 35.0f, "HELPERS: " + std::to_string(progress.helperCount), SDL_Color{65, 65, 90, 255}},
        {15.0f, 58.0f, "SAVE SLOT: " + std::to_string(activeSlot), SDL_Color{120, 90, 120, 255}}};
    // The NOT SAVING line keeps its place under the three, the kids' rate comes under it: the
    // shorter line is the one that clears the save slots' heading at the least height.
    float below = 81.0f;
    if (!notSaving.empty()) {
        lines.push_back({15.0f, below, std::string(notSaving), SDL_Color{200, 30, 40, 255}});
        below += 23.0f;
    }
    lines.push_back({15.0f, below, kKidsEarnPrefix + rateText(kidsPointsPerSecond(progress)) + " TP A SECOND",
                     SDL_Color{70, 110, 70, 255}});
    return lines;
}

void drawHud(DrawContext& draw, const std::vector<TextLine>& lines, std::span<const Button> topBarButtons,
             float pointsPulse) {
    if (pointsPulse > 0.0f && !lines.empty()) {
        const SDL_FPoint size = measureText(draw, lines.front().text);
        const SDL_FRect glow{11.0f, 10.0f, size.x + 8.0f, size.y + 4.0f};
        SDL_SetRenderDrawColor(draw.renderer, 255, 222, 120, static_cast<Uint8>(200.0f * pointsPulse));
        SDL_RenderFillRect(draw.renderer, &glow);
    }
    drawLines(draw, lines);
    for (const Button& button : topBarButtons) {
        drawButton(draw, button, true);
    }
}
