/*
 * Marks a focused button with a frame of four filled strips, and an aimed point with a ring, four
 * ticks and a centre square. Both are built from filled rectangles in layout units around the
 * given button or point.
 */
#include "drawing/focus_ring.h"

#include <cmath>

#include "drawing/palette.h"

namespace {
constexpr SDL_Color kRing = kInk;
constexpr SDL_Color kRingHalo = kWhite;
constexpr float kRingGap = 2.0f;
constexpr float kRingThickness = 2.0f;
}  // namespace

// The frame lies 4 units outside the button: one at 100,50 sized 200 by 40 gets an outer edge at
// 96,46 sized 208 by 48, its strips 2 thick.
std::array<SDL_FRect, 4> focusRingSides(const SDL_FRect& button) {
    const float out = kRingGap + kRingThickness;
    const SDL_FRect r{button.x - out, button.y - out, button.w + 2.0f * out, button.h + 2.0f * out};
    const float t = kRingThickness;
    return {SDL_FRect{r.x, r.y, r.w, t}, SDL_FRect{r.x, r.y + r.h - t, r.w, t}, SDL_FRect{r.x, r.y, t, r.h},
            SDL_FRect{r.x + r.w - t, r.y, t, r.h}};
}

void drawFocusRing(DrawContext& draw, const SDL_FRect& button) {
    setDrawColour(draw.renderer, kRing);
    const std::array<SDL_FRect, 4> sides = focusRingSides(button);
    SDL_RenderFillRects(draw.renderer, sides.data(), static_cast<int>(sides.size()));
}

void drawAimMark(DrawContext& draw, SDL_FPoint at) {
    constexpr float kRadius = 14.0f;
    constexpr int kSegments = 32;
    // The halo goes first, 1.5 larger, so the ink drawn over it keeps a light edge.
    for (const auto& [colour, grow] : {std::pair{kRingHalo, 1.5f}, std::pair{kRing, 0.0f}}) {
        setDrawColour(draw.renderer, colour);
        for (int i = 0; i < kSegments; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kSegments;
            const float r = kRadius + grow;
            // Subtracting half the side centres each square on the circle.
            const SDL_FRect dot{at.x + r * std::cos(a) - 1.0f - grow * 0.5f,
                                at.y + r * std::sin(a) - 1.0f - grow * 0.5f, 2.0f + grow, 2.0f + grow};
            SDL_RenderFillRect(draw.renderer, &dot);
        }
        // Ticks run from 12 to 20 units off the centre, crossing the ring at 14; the halo
        // lengthens them outwards only.
        const SDL_FRect ticks[5] = {{at.x - kRadius - 6.0f - grow, at.y - 1.0f - grow * 0.5f, 8.0f + grow, 2.0f + grow},
                                    {at.x + kRadius - 2.0f, at.y - 1.0f - grow * 0.5f, 8.0f + grow, 2.0f + grow},
                                    {at.x - 1.0f - grow * 0.5f, at.y - kRadius - 6.0f - grow, 2.0f + grow, 8.0f + grow},
                                    {at.x - 1.0f - grow * 0.5f, at.y + kRadius - 2.0f, 2.0f + grow, 8.0f + grow},
                                    {at.x - 2.0f - grow * 0.5f, at.y - 2.0f - grow * 0.5f, 4.0f + grow, 4.0f + grow}};
        SDL_RenderFillRects(draw.renderer, ticks, 5);
    }
}
