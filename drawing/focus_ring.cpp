#include "drawing/focus_ring.h"

#include <cmath>

#include "drawing/palette.h"

namespace {
constexpr SDL_Color kRing = kInk;
constexpr SDL_Color kRingHalo = kWhite;

void frame(SDL_Renderer* renderer, const SDL_FRect& r, float thickness) {
    const SDL_FRect sides[4] = {{r.x, r.y, r.w, thickness},
                                {r.x, r.y + r.h - thickness, r.w, thickness},
                                {r.x, r.y, thickness, r.h},
                                {r.x + r.w - thickness, r.y, thickness, r.h}};
    SDL_RenderFillRects(renderer, sides, 4);
}
}  // namespace

void drawFocusRing(DrawContext& draw, const SDL_FRect& button) {
    setDrawColour(draw.renderer, kRing);
    frame(draw.renderer, SDL_FRect{button.x - 5.0f, button.y - 5.0f, button.w + 10.0f, button.h + 10.0f}, 2.0f);
}

void drawAimMark(DrawContext& draw, SDL_FPoint at) {
    constexpr float kRadius = 14.0f;
    constexpr int kSegments = 32;
    for (const auto& [colour, grow] : {std::pair{kRingHalo, 1.5f}, std::pair{kRing, 0.0f}}) {
        setDrawColour(draw.renderer, colour);
        for (int i = 0; i < kSegments; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kSegments;
            const float r = kRadius + grow;
            const SDL_FRect dot{at.x + r * std::cos(a) - 1.0f - grow * 0.5f,
                                at.y + r * std::sin(a) - 1.0f - grow * 0.5f, 2.0f + grow, 2.0f + grow};
            SDL_RenderFillRect(draw.renderer, &dot);
        }
        const SDL_FRect ticks[5] = {{at.x - kRadius - 6.0f - grow, at.y - 1.0f - grow * 0.5f, 8.0f + grow, 2.0f + grow},
                                    {at.x + kRadius - 2.0f, at.y - 1.0f - grow * 0.5f, 8.0f + grow, 2.0f + grow},
                                    {at.x - 1.0f - grow * 0.5f, at.y - kRadius - 6.0f - grow, 2.0f + grow, 8.0f + grow},
                                    {at.x - 1.0f - grow * 0.5f, at.y + kRadius - 2.0f, 2.0f + grow, 8.0f + grow},
                                    {at.x - 2.0f - grow * 0.5f, at.y - 2.0f - grow * 0.5f, 4.0f + grow, 4.0f + grow}};
        SDL_RenderFillRects(draw.renderer, ticks, 5);
    }
}
