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

}  // namespace

void drawHelper(DrawContext& draw, float feetX, float feetY, float scale, bool throwing, HelperSkin skin) {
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

    // Soft shadow: overlapping passes, densest near the figure.
    const Uint8 shadowAlpha[4] = {30, 25, 20, 15};
    for (int n = 4; n >= 1; --n) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, shadowAlpha[4 - n]);
        const SDL_FRect headHalo = grown(head, static_cast<float>(n) * s);
        const SDL_FRect bodyHalo = grown(body, static_cast<float>(n) * s);
        SDL_RenderFillRect(renderer, &headHalo);
        SDL_RenderFillRect(renderer, &bodyHalo);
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
}

void drawHelpers(DrawContext& draw, std::span<const Helper> helpers, int helperCount, Uint64 frameNow,
                 const PlayField& field, HelperSkin skin) {
    const int shown = std::min(helperCount, static_cast<int>(helpers.size()));
    for (int i = 0; i < shown; ++i) {
        const bool throwing = frameNow < helpers[static_cast<size_t>(i)].throwPoseUntil;
        drawHelper(draw, helperSlotX(i, field.w), field.h + 5.0f, 1.0f, throwing, skin);
    }
}
