#include "drawing/rising_points.h"

#include <algorithm>
#include <string>

#include "drawing/palette.h"
#include "drawing/text.h"

namespace {
// Large and dark enough to read at a glance: 32 points (the HUD's text is 18), a deep red with a
// contrast of 6.8 to 1 against the white field, inside a white outline that keeps it as clear
// over Yorl's green head and orange shirt.
constexpr float kNumberPoints = 32.0f;
constexpr SDL_Color kNumberColour = kRisingNumber;
constexpr SDL_Color kOutlineColour = kWhite;
constexpr float kOutline = 1.5f;  // layout units
constexpr float kBolder = 1.0f;

float progressOf(const RisingNumber& number, Uint64 now) {
    const Uint64 age = now >= number.startedAt ? now - number.startedAt : 0;
    return std::min(1.0f, static_cast<float>(age) / static_cast<float>(kRiseMs));
}
}  // namespace

void showPointsScored(RisingPoints& rising, int points, Vec2 mouth, Uint64 now) {
    if (points <= 0) {
        return;
    }
    rising.pulsedAt = now;
    if (!rising.numbers.empty() && now - rising.numbers.back().startedAt < kMergeMs) {
        rising.numbers.back().points += points;
        return;
    }
    rising.numbers.push_back(RisingNumber{points, now, mouth});
}

void expireRisingPoints(RisingPoints& rising, Uint64 now) {
    std::erase_if(rising.numbers, [&](const RisingNumber& number) { return progressOf(number, now) >= 1.0f; });
}

void drawRisingPoints(DrawContext& draw, const RisingPoints& rising, Uint64 now) {
    for (const RisingNumber& number : rising.numbers) {
        const float t = progressOf(number, now);
        std::string text = "+";  // appended, not "+" + ...: GCC 12 warns wrongly about that form
        text += std::to_string(number.points);
        const SDL_FPoint size = measureTextAt(draw, text, kNumberColour, kNumberPoints);
        // Rising fast, then slowing; fading over its second half.
        const float lift = kRiseHeight * (1.0f - (1.0f - t) * (1.0f - t));
        const float opacity = t < 0.5f ? 1.0f : 2.0f * (1.0f - t);
        const float x = number.from.x - size.x * 0.5f;
        const float y = number.from.y - size.y - lift;
        // The white all round, then the red twice, a little apart: the one typeface has no bold.
        for (const float dx : {-kOutline, 0.0f, kOutline + kBolder}) {
            for (const float dy : {-kOutline, 0.0f, kOutline}) {
                drawTextFaded(draw, x + dx, y + dy, text, kOutlineColour, opacity, kNumberPoints);
            }
        }
        drawTextFaded(draw, x, y, text, kNumberColour, opacity, kNumberPoints);
        drawTextFaded(draw, x + kBolder, y, text, kNumberColour, opacity, kNumberPoints);
    }
}

float pointsPulse(const RisingPoints& rising, Uint64 now) {
    if (rising.pulsedAt == 0 || now < rising.pulsedAt || now - rising.pulsedAt >= kPointsPulseMs) {
        return 0.0f;
    }
    return 1.0f - static_cast<float>(now - rising.pulsedAt) / static_cast<float>(kPointsPulseMs);
}
