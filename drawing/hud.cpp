/*
 * Turns the player's progress into placed, coloured lines of text, then paints them. The glow is
 * filled first, so it stays behind the text. It is sized to the front line, so hudLines must keep
 * the points there.
 */
#include "drawing/hud.h"

#include <string>

#include "base/shown_numbers.h"
#include "drawing/palette.h"
#include "rules/kids_rate.h"

std::vector<TextLine> hudLines(const Progress& progress, int activeSlot, const Message& notSaving,
                               Language language) {
    const auto say = [language](TextId id, std::string_view field, std::string value) {
        return fillPattern(textPattern(language, id), {{field, std::move(value)}}, language);
    };
    std::vector<TextLine> lines{
        {15.0f, 12.0f, say(TextId::TomatoPointsLine, "points", std::to_string(progress.points)), kHeading},
        {15.0f, 35.0f, say(TextId::HudHelpers, "count", std::to_string(progress.helperCount)), kHudHelpersText},
        {15.0f, 58.0f, say(TextId::HudSaveSlot, "slot", std::to_string(activeSlot)), kHudSlotText}};
    // The NOT SAVING line keeps its place under the three, the kids' rate comes under it: the
    // shorter line is the one that clears the save slots' heading at the least height.
    float below = 81.0f;
    if (!notSaving.empty()) {
        lines.push_back({15.0f, below, words(notSaving, language), kAlarm});
        // With the warning shown the rate stands at 81 + 23 = 104, without it at 81; 23 is also
        // the step from 12 to 35 to 58.
        below += 23.0f;
    }
    lines.push_back({15.0f, below, say(TextId::KidsEarn, "rate", rateText(kidsPointsPerSecond(progress), language)),
                     SDL_Color{70, 110, 70, 255}});
    return lines;
}

void drawHud(DrawContext& draw, const std::vector<TextLine>& lines, float pointsPulse) {
    if (pointsPulse > 0.0f && !lines.empty()) {
        const SDL_FPoint size = measureText(draw, lines.front().text);
        // Starts 4 left of and 2 above the points line's 15, 12, and leaves the same margins on
        // the far sides; move both together.
        const SDL_FRect glow{11.0f, 10.0f, size.x + 8.0f, size.y + 4.0f};
        SDL_SetRenderDrawColor(draw.renderer, kPointsGlow.r, kPointsGlow.g, kPointsGlow.b,
                               static_cast<Uint8>(static_cast<float>(kPointsGlow.a) * pointsPulse));
        SDL_RenderFillRect(draw.renderer, &glow);
    }
    drawLines(draw, lines);
}
