#include "drawing/helper_figure.h"

#include <SDL3/SDL.h>

#include <algorithm>

namespace {

struct HelperColours {
    SDL_Color fill;
    SDL_Color line;
};

HelperColours coloursFor(HelperSkin skin) {
    switch (skin) {
        case HelperSkin::Dino:
            return HelperColours{{90, 180, 75, 255}, {35, 105, 45, 255}};
        case HelperSkin::Robot:
            return HelperColours{{155, 170, 185, 255}, {55, 75, 100, 255}};
        case HelperSkin::Classic:
            break;
    }
    return HelperColours{{0, 0, 0, 255}, {0, 0, 0, 255}};
}

void setColour(SDL_Renderer* renderer, SDL_Color c) { SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a); }

void fill(SDL_Renderer* renderer, float x, float y, float w, float h) {
    const SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRect(renderer, &rect);
}

SDL_FRect grown(const SDL_FRect& r, float by) {
    return SDL_FRect{r.x - by, r.y - by, r.w + 2.0f * by, r.h + 2.0f * by};
}

// What of `from` lies outside `hole`: up to four rectangles (the bands above and below, the
// pieces left and right between them), or `from` itself when they do not meet.
int outside(const SDL_FRect& from, const SDL_FRect& hole, SDL_FRect* pieces) {
    const float top = std::max(from.y, hole.y);
    const float bottom = std::min(from.y + from.h, hole.y + hole.h);
    const float left = std::max(from.x, hole.x);
    const float right = std::min(from.x + from.w, hole.x + hole.w);
    if (top >= bottom || left >= right) {
        pieces[0] = from;
        return 1;
    }
    int count = 0;
    const auto keep = [&](float x, float y, float w, float h) {
        if (w > 0.0f && h > 0.0f) {
            pieces[count++] = SDL_FRect{x, y, w, h};
        }
    };
    keep(from.x, from.y, from.w, top - from.y);
    keep(from.x, bottom, from.w, from.y + from.h - bottom);
    keep(from.x, top, left - from.x, bottom - top);
    keep(right, top, from.x + from.w - right, bottom - top);
    return count;
}

// Fills what of `rect` lies outside both holes.
void fillAround(SDL_Renderer* renderer, const SDL_FRect& rect, const SDL_FRect& holeA, const SDL_FRect& holeB) {
    SDL_FRect first[4];
    const int firstCount = outside(rect, holeA, first);
    for (int i = 0; i < firstCount; ++i) {
        SDL_FRect second[4];
        const int secondCount = outside(first[i], holeB, second);
        SDL_RenderFillRects(renderer, second, secondCount);
    }
}

}  // namespace

void drawHelper(DrawContext& draw, float feetX, float feetY, float scale, bool throwing, HelperSkin skin,
                HelperDrawingWay way) {
    SDL_Renderer* const renderer = draw.renderer;
    const float x = feetX;
    const float y = feetY;
    const float s = scale;
    const HelperColours look = coloursFor(skin);

    const float lift = throwing ? 18.0f * s : 0.0f;
    const float bodyTop = y - 29.0f * s - lift;
    const SDL_FRect body{x - 9.0f * s, bodyTop, 18.0f * s, 29.0f * s};
    const SDL_FRect head{x - 10.0f * s, bodyTop - 20.0f * s, 20.0f * s, 20.0f * s};
    const float reach = (throwing ? 21.0f : 13.0f) * s;

    const bool lean = way == HelperDrawingWay::Lean;
    // Soft shadow: overlapping passes, densest near the figure. Most of each pass lies under the
    // head and body, which are filled opaque after it.
    const Uint8 shadowAlpha[4] = {30, 25, 20, 15};
    for (int n = 4; n >= 1; --n) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, shadowAlpha[4 - n]);
        const SDL_FRect headHalo = grown(head, static_cast<float>(n) * s);
        const SDL_FRect bodyHalo = grown(body, static_cast<float>(n) * s);
        if (lean) {
            fillAround(renderer, headHalo, head, body);
            fillAround(renderer, bodyHalo, head, body);
        } else {
            SDL_RenderFillRect(renderer, &headHalo);
            SDL_RenderFillRect(renderer, &bodyHalo);
        }
    }
    // Everything after the shadow is opaque: blending it would only cost time.
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    if (lean) {
        SDL_GetRenderDrawBlendMode(renderer, &blending);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    }

    if (skin == HelperSkin::Dino) {
        // Tail and back spikes go first so the body covers their inner ends.
        setColour(renderer, look.line);
        SDL_RenderLine(renderer, x - 7.2f * s, bodyTop + 16.82f * s, x - 19.8f * s, bodyTop + 10.15f * s);
        for (int k = 0; k < 3; ++k) {
            const float down = 6.0f * static_cast<float>(k) * s;
            SDL_RenderLine(renderer, x - 7.56f * s, bodyTop + 7.0f * s + down, x - 15.3f * s,
                           bodyTop + 2.0f * s + down);
        }
    }

    setColour(renderer, look.fill);
    SDL_RenderFillRect(renderer, &head);
    SDL_RenderFillRect(renderer, &body);

    const float headX = head.x;
    const float headY = head.y;
    if (skin == HelperSkin::Dino) {
        SDL_SetRenderDrawColor(renderer, 245, 245, 220, 255);
        fill(renderer, headX + 13.2f * s, headY + 6.0f * s, 4.0f * s, 4.0f * s);
        SDL_SetRenderDrawColor(renderer, 20, 45, 20, 255);
        fill(renderer, headX + 14.7f * s, headY + 7.0f * s, 2.0f * s, 2.0f * s);
    } else if (skin == HelperSkin::Robot) {
        SDL_SetRenderDrawColor(renderer, 55, 75, 100, 255);
        SDL_RenderLine(renderer, x, headY, x, headY - 8.0f * s);
        SDL_SetRenderDrawColor(renderer, 235, 75, 75, 255);
        fill(renderer, x - 2.5f * s, headY - 11.0f * s, 5.0f * s, 5.0f * s);
        SDL_SetRenderDrawColor(renderer, 80, 220, 255, 255);
        fill(renderer, headX + 4.0f * s, headY + 7.0f * s, 4.0f * s, 3.0f * s);
        fill(renderer, headX + 12.0f * s, headY + 7.0f * s, 4.0f * s, 3.0f * s);
        SDL_SetRenderDrawColor(renderer, 55, 75, 100, 255);
        const SDL_FRect panel{x - 4.0f * s, bodyTop + 8.0f * s, 8.0f * s, 7.0f * s};
        SDL_RenderRect(renderer, &panel);
    }

    setColour(renderer, look.line);
    SDL_RenderLine(renderer, x - 9.0f * s, bodyTop + 5.0f * s, x - 9.0f * s - reach, bodyTop + 18.0f * s);
    SDL_RenderLine(renderer, x + 9.0f * s, bodyTop + 5.0f * s, x + 9.0f * s + reach, bodyTop + 18.0f * s);
    SDL_RenderLine(renderer, x - 4.0f * s, bodyTop + 29.0f * s, x - 9.0f * s, y);
    SDL_RenderLine(renderer, x + 4.0f * s, bodyTop + 29.0f * s, x + 9.0f * s, y);
    if (lean) {
        SDL_SetRenderDrawBlendMode(renderer, blending);
    }
}

void drawHelpers(DrawContext& draw, std::span<const Helper> helpers, int helperCount, Uint64 frameNow,
                 const PlayField& field, HelperSkin skin, HelperDrawingWay way) {
    // No part of a kid reaches further than this from its centre line (a thrown arm: 30).
    constexpr float kReach = 40.0f;
    const int shown = std::min(helperCount, static_cast<int>(helpers.size()));
    for (int i = 0; i < shown; ++i) {
        const float x = helperSlotX(i, field.w);
        if (way == HelperDrawingWay::Lean && (x + kReach < 0.0f || x - kReach > field.w)) {
            continue;
        }
        const bool throwing = frameNow < helpers[static_cast<size_t>(i)].throwPoseUntil;
        drawHelper(draw, x, field.h + 5.0f, 1.0f, throwing, skin, way);
    }
}
