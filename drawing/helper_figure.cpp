#include "drawing/helper_figure.h"

#include <SDL3/SDL.h>

#include <algorithm>

#include "drawing/density.h"
#include "drawing/shadow_shade.h"
#include "drawing/unit_line.h"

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

// Fills what of `rect` lies outside both holes; with a shade, blends that band of it instead.
void fillAround(SDL_Renderer* renderer, const SDL_FRect& rect, const SDL_FRect& holeA, const SDL_FRect& holeB,
                SDL_Texture* shade = nullptr, int band = 0) {
    SDL_FRect first[4];
    const int firstCount = outside(rect, holeA, first);
    for (int i = 0; i < firstCount; ++i) {
        SDL_FRect second[4];
        const int secondCount = outside(first[i], holeB, second);
        if (shade == nullptr) {
            SDL_RenderFillRects(renderer, second, secondCount);
            continue;
        }
        for (int j = 0; j < secondCount; ++j) {
            shadeRect(renderer, shade, band, second[j]);
        }
    }
}

// Where a kid's parts stand, worked out from its feet.
struct Figure {
    float x, y, s;
    float bodyTop;
    SDL_FRect body, head;
    float reach;
};

Figure figureAt(float feetX, float feetY, float scale, bool throwing) {
    Figure f{feetX, feetY, scale, 0.0f, {}, {}, 0.0f};
    const float s = scale;
    const float lift = throwing ? 18.0f * s : 0.0f;
    f.bodyTop = feetY - 29.0f * s - lift;
    f.body = SDL_FRect{feetX - 9.0f * s, f.bodyTop, 18.0f * s, 29.0f * s};
    f.head = SDL_FRect{feetX - 10.0f * s, f.bodyTop - 20.0f * s, 20.0f * s, 20.0f * s};
    f.reach = (throwing ? 21.0f : 13.0f) * s;
    return f;
}

// The window pixels the software renderer fills for `rect` drawn at `scale`: it cuts the
// fractions off the scaled position and the scaled size apart, and fills at least one pixel.
SDL_FRect filledPixels(const SDL_FRect& rect, float scale) {
    return SDL_FRect{static_cast<float>(static_cast<int>(rect.x * scale)),
                     static_cast<float>(static_cast<int>(rect.y * scale)),
                     static_cast<float>(std::max(static_cast<int>(rect.w * scale), 1)),
                     static_cast<float>(std::max(static_cast<int>(rect.h * scale), 1))};
}

// Soft shadow: overlapping passes, densest near the figure. Most of each pass lies under the
// head and body, which are filled opaque after it: the lean ways leave that part out, and with a
// shade blend the rest from it.
void drawShadow(DrawContext& draw, const Figure& f, HelperDrawingWay way, SDL_Texture* shade) {
    SDL_Renderer* const renderer = draw.renderer;
    shade = way == HelperDrawingWay::Plain ? nullptr : shade;
    // In pixels, the holes are where the body's rectangles really land, whatever the scale (and
    // the shade is copied pixel for pixel).
    const bool inPixels = way == HelperDrawingWay::LeanInPixels || shade != nullptr;
    const auto drawn = [&](const SDL_FRect& r) { return inPixels ? filledPixels(r, draw.scale) : r; };
    if (inPixels) {
        SDL_SetRenderScale(renderer, 1.0f, 1.0f);
    }
    const SDL_FRect head = drawn(f.head);
    const SDL_FRect body = drawn(f.body);
    for (int n = 4; n >= 1; --n) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, kShadowAlpha[4 - n]);
        const SDL_FRect headHalo = drawn(grown(f.head, static_cast<float>(n) * f.s));
        const SDL_FRect bodyHalo = drawn(grown(f.body, static_cast<float>(n) * f.s));
        if (way == HelperDrawingWay::Plain) {
            SDL_RenderFillRect(renderer, &headHalo);
            SDL_RenderFillRect(renderer, &bodyHalo);
        } else {
            fillAround(renderer, headHalo, head, body, shade, 4 - n);
            fillAround(renderer, bodyHalo, head, body, shade, 4 - n);
        }
    }
    if (inPixels) {
        SDL_SetRenderScale(renderer, draw.scale, draw.scale);
    }
}

// Everything but the shadow; every colour in it is opaque.
void drawBody(SDL_Renderer* renderer, const Figure& f, HelperSkin skin) {
    const float x = f.x;
    const float y = f.y;
    const float s = f.s;
    const float bodyTop = f.bodyTop;
    const HelperColours look = coloursFor(skin);
    if (skin == HelperSkin::Dino) {
        // Tail and back spikes go first so the body covers their inner ends.
        setColour(renderer, look.line);
        drawUnitLine(renderer, x - 7.2f * s, bodyTop + 16.82f * s, x - 19.8f * s, bodyTop + 10.15f * s);
        for (int k = 0; k < 3; ++k) {
            const float down = 6.0f * static_cast<float>(k) * s;
            drawUnitLine(renderer, x - 7.56f * s, bodyTop + 7.0f * s + down, x - 15.3f * s, bodyTop + 2.0f * s + down);
        }
    }

    setColour(renderer, look.fill);
    SDL_RenderFillRect(renderer, &f.head);
    SDL_RenderFillRect(renderer, &f.body);

    const float headX = f.head.x;
    const float headY = f.head.y;
    if (skin == HelperSkin::Dino) {
        SDL_SetRenderDrawColor(renderer, 245, 245, 220, 255);
        fill(renderer, headX + 13.2f * s, headY + 6.0f * s, 4.0f * s, 4.0f * s);
        SDL_SetRenderDrawColor(renderer, 20, 45, 20, 255);
        fill(renderer, headX + 14.7f * s, headY + 7.0f * s, 2.0f * s, 2.0f * s);
    } else if (skin == HelperSkin::Robot) {
        SDL_SetRenderDrawColor(renderer, 55, 75, 100, 255);
        drawUnitLine(renderer, x, headY, x, headY - 8.0f * s);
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
    const float reach = f.reach;
    drawUnitLine(renderer, x - 9.0f * s, bodyTop + 5.0f * s, x - 9.0f * s - reach, bodyTop + 18.0f * s);
    drawUnitLine(renderer, x + 9.0f * s, bodyTop + 5.0f * s, x + 9.0f * s + reach, bodyTop + 18.0f * s);
    drawUnitLine(renderer, x - 4.0f * s, bodyTop + 29.0f * s, x - 9.0f * s, y);
    drawUnitLine(renderer, x + 4.0f * s, bodyTop + 29.0f * s, x + 9.0f * s, y);
}

// The box, around the feet, that holds all of a full-size kid's body in a pose (a thrown arm
// reaches 30 units out, the robot's antenna 78 up), with a unit to spare. Whole units, so that at
// a whole scale copying the body from the sheet moves it by whole pixels.
SDL_FRect poseBox(bool throwing) {
    return throwing ? SDL_FRect{-32.0f, -80.0f, 64.0f, 82.0f} : SDL_FRect{-24.0f, -62.0f, 48.0f, 64.0f};
}

// How far below the window's bottom edge the kids' feet stand.
constexpr float kFeetBelowEdge = 5.0f;

// Where each pose's box lies on the sheet, in units: idle, then throwing beside it.
SDL_FRect onSheet(bool throwing) {
    const SDL_FRect box = poseBox(throwing);
    return SDL_FRect{throwing ? poseBox(false).w : 0.0f, 0.0f, box.w, box.h};
}

// Draws both poses' bodies on a clear sheet, each with its feet where its box puts them.
bool makeHelperFigures(DrawContext& draw, HelperFigures& figures, HelperSkin skin) {
    figures.valid = false;
    figures.skin = skin;
    figures.scale = draw.scale;
    const SDL_FRect throwing = onSheet(true);
    figures.sheet = makeLayer(draw, SDL_PIXELFORMAT_ARGB8888, static_cast<int>(throwing.x + throwing.w),
                              static_cast<int>(std::max(throwing.h, onSheet(false).h)));
    if (figures.sheet == nullptr || !drawIntoLayer(draw, figures.sheet.get())) {
        SDL_SetRenderTarget(draw.renderer, nullptr);
        figures.sheet.reset();
        return false;
    }
    SDL_SetTextureBlendMode(figures.sheet.get(), SDL_BLENDMODE_BLEND);
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(draw.renderer, &blending);
    SDL_SetRenderDrawBlendMode(draw.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(draw.renderer, 0, 0, 0, 0);
    SDL_RenderClear(draw.renderer);
    for (const bool pose : {false, true}) {
        const SDL_FRect box = poseBox(pose);
        const SDL_FRect at = onSheet(pose);
        // The feet stand below the window's bottom edge, and a line cut by an edge is drawn
        // from where it crosses it: the sheet has that edge where the window has it.
        const SDL_Rect aboveEdge{static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.w),
                                 static_cast<int>(-box.y - kFeetBelowEdge)};
        SDL_SetRenderClipRect(draw.renderer, &aboveEdge);
        drawBody(draw.renderer, figureAt(at.x - box.x, at.y - box.y, 1.0f, pose), skin);
    }
    SDL_SetRenderClipRect(draw.renderer, nullptr);
    SDL_SetRenderDrawBlendMode(draw.renderer, blending);
    SDL_SetRenderTarget(draw.renderer, nullptr);
    figures.valid = true;
    return true;
}

bool figuresReady(DrawContext& draw, HelperFigures* figures, HelperSkin skin) {
    if (figures == nullptr) {
        return false;
    }
    if (figures->valid && figures->skin == skin && figures->scale == draw.scale) {
        return true;
    }
    return makeHelperFigures(draw, *figures, skin);
}

// A body copied from the sheet: every pixel of it opaque or clear, so blending it onto the
// window leaves exactly what drawing it there would.
void copyBody(DrawContext& draw, const HelperFigures& figures, float feetX, float feetY, bool throwing) {
    const SDL_FRect box = poseBox(throwing);
    const SDL_FRect at = onSheet(throwing);
    const SDL_FRect source{at.x * draw.scale, at.y * draw.scale, at.w * draw.scale, at.h * draw.scale};
    const SDL_FRect target{feetX + box.x, feetY + box.y, box.w, box.h};
    SDL_RenderTexture(draw.renderer, figures.sheet.get(), &source, &target);
}

void drawKid(DrawContext& draw, float feetX, float feetY, float scale, bool throwing, HelperSkin skin,
             HelperDrawingWay way, SDL_Texture* shade) {
    SDL_Renderer* const renderer = draw.renderer;
    const Figure figure = figureAt(feetX, feetY, scale, throwing);
    const bool lean = way != HelperDrawingWay::Plain;
    drawShadow(draw, figure, way, shade);
    // Everything after the shadow is opaque: blending it would only cost time.
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    if (lean) {
        SDL_GetRenderDrawBlendMode(renderer, &blending);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    }
    drawBody(renderer, figure, skin);
    if (lean) {
        SDL_SetRenderDrawBlendMode(renderer, blending);
    }
}

SDL_Texture* shadeReady(SDL_Renderer* renderer, HelperFigures* figures) {
    if (figures == nullptr || !figures->shadeWanted) {
        return nullptr;
    }
    if (figures->shade == nullptr) {
        figures->shade = makeShadowShade(renderer);
    }
    return figures->shade.get();
}

}  // namespace

void forgetHelperFigures(HelperFigures& figures) {
    figures.valid = false;
    figures.shade.reset();
}

void drawHelper(DrawContext& draw, float feetX, float feetY, float scale, bool throwing, HelperSkin skin,
                HelperDrawingWay way) {
    drawKid(draw, feetX, feetY, scale, throwing, skin, way, nullptr);
}

void drawHelpers(DrawContext& draw, std::span<const Helper> helpers, int helperCount, Uint64 frameNow,
                 const PlayField& field, HelperSkin skin, HelperDrawingWay way, HelperFigures* figures) {
    // No part of a kid reaches further than this from its centre line (a thrown arm: 30).
    constexpr float kReach = 40.0f;
    const bool lean = way != HelperDrawingWay::Plain;
    const bool copied = way == HelperDrawingWay::Lean && figuresReady(draw, figures, skin);
    SDL_Texture* const shade = lean ? shadeReady(draw.renderer, figures) : nullptr;
    const float feetY = field.h + kFeetBelowEdge;
    const int shown = std::min(helperCount, static_cast<int>(helpers.size()));
    for (int i = 0; i < shown; ++i) {
        const float x = helperSlotX(i, field.w);
        if (lean && (x + kReach < 0.0f || x - kReach > field.w)) {
            continue;
        }
        const bool throwing = frameNow < helpers[static_cast<size_t>(i)].throwPoseUntil;
        // A kid cut by the window's left or right edge is drawn: the sheet has only the bottom edge.
        const SDL_FRect box = poseBox(throwing);
        if (copied && x + box.x >= 0.0f && x + box.x + box.w <= field.w && feetY + box.y >= 0.0f) {
            drawShadow(draw, figureAt(x, feetY, 1.0f, throwing), way, shade);
            copyBody(draw, *figures, x, feetY, throwing);
        } else {
            drawKid(draw, x, feetY, 1.0f, throwing, skin, way, shade);
        }
    }
}
