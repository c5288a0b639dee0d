#include "drawing/hud.h"

#include <string>

#include "drawing/palette.h"

std::vector<TextLine> hudLines(const Progress& progress, int activeSlot, const Message& notSaving,
                               Language language) {
    const auto say = [language](TextId id, std::string_view field, int value) {
        return fillPattern(textPattern(language, id), {{field, std::to_string(value)}}, language);
    };
    std::vector<TextLine> lines{{15.0f, 12.0f, say(TextId::TomatoPointsLine, "points", progress.points), kHeading},
                                {15.0f, 35.0f, say(TextId::HudHelpers, "count", progress.helperCount), kHudHelpersText},
                                {15.0f, 58.0f, say(TextId::HudSaveSlot, "slot", activeSlot), kHudSlotText}};
    if (!notSaving.empty()) {
        lines.push_back({15.0f, 81.0f, words(notSaving, language), kAlarm});
    }
    return lines;
}

void drawHud(DrawContext& draw, const std::vector<TextLine>& lines, float pointsPulse) {
    if (pointsPulse > 0.0f && !lines.empty()) {
        const SDL_FPoint size = measureText(draw, lines.front().text);
        const SDL_FRect glow{11.0f, 10.0f, size.x + 8.0f, size.y + 4.0f};
        SDL_SetRenderDrawColor(draw.renderer, kPointsGlow.r, kPointsGlow.g, kPointsGlow.b,
                               static_cast<Uint8>(static_cast<float>(kPointsGlow.a) * pointsPulse));
        SDL_RenderFillRect(draw.renderer, &glow);
    }
    drawLines(draw, lines);
}
