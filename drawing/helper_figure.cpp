#include "drawing/helper_figure.h"

#include <SDL3/SDL.h>

#include <algorithm>
#include <cmath>

#include "drawing/density.h"
#include "drawing/helper_parts.h"
#include "drawing/palette.h"
#include "drawing/shadow_shade.h"

namespace {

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
                SDL_Texture* shade, int band) {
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

// The window pixels the renderer fills for `rect` drawn at `scale`. The software renderer cuts
// the fractions off the scaled position and the scaled size apart, and fills at least one pixel;
// any renderer fills just the scaled rectangle where its edges come out whole, and then the two
// agree.
SDL_FRect filledPixels(const SDL_FRect& rect, float scale) {
    return SDL_FRect{static_cast<float>(static_cast<int>(rect.x * scale)),
                     static_cast<float>(static_cast<int>(rect.y * scale)),
                     static_cast<float>(std::max(static_cast<int>(rect.w * scale), 1)),
                     static_cast<float>(std::max(static_cast<int>(rect.h * scale), 1))};
}

// The shadow's passes, the outermost and faintest first, densest near the figure.
void drawWholeShadow(SDL_Renderer* renderer, const HelperStance& f) {
    for (int n = 4; n >= 1; --n) {
        SDL_SetRenderDrawColor(renderer, kShadow.r, kShadow.g, kShadow.b, kShadowAlpha[4 - n]);
        const SDL_FRect headHalo = grown(f.head, static_cast<float>(n) * f.s);
        const SDL_FRect bodyHalo = grown(f.body, static_cast<float>(n) * f.s);
        SDL_RenderFillRect(renderer, &headHalo);
        SDL_RenderFillRect(renderer, &bodyHalo);
    }
}

// The same passes without the pixels the head and body fill (drawn opaque after them); with a
// shade, the rest blended from it. In window pixels, the renderer's scale 1 for the while: a
// change of scale that leaves the viewport and clip as they are queues no work on any renderer.
void drawShadowAroundBody(DrawContext& draw, const HelperStance& f, SDL_Texture* shade) {
    SDL_Renderer* const renderer = draw.renderer;
    SDL_SetRenderScale(renderer, 1.0f, 1.0f);
    const SDL_FRect head = filledPixels(f.head, draw.scale);
    const SDL_FRect body = filledPixels(f.body, draw.scale);
    for (int n = 4; n >= 1; --n) {
        SDL_SetRenderDrawColor(renderer, kShadow.r, kShadow.g, kShadow.b, kShadowAlpha[4 - n]);
        const SDL_FRect headHalo = filledPixels(grown(f.head, static_cast<float>(n) * f.s), draw.scale);
        const SDL_FRect bodyHalo = filledPixels(grown(f.body, static_cast<float>(n) * f.s), draw.scale);
        fillAround(renderer, headHalo, head, body, shade, 4 - n);
        fillAround(renderer, bodyHalo, head, body, shade, 4 - n);
    }
    SDL_SetRenderScale(renderer, draw.scale, draw.scale);
}

void drawShadow(DrawContext& draw, const HelperStance& f, HelperShadow shadow, SDL_Texture* shade) {
    if (shadow == HelperShadow::CutInWindowPixels) {
        drawShadowAroundBody(draw, f, shade);
    } else {
        drawWholeShadow(draw.renderer, f);
    }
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
    setDrawColour(draw.renderer, kClear);
    SDL_RenderClear(draw.renderer);
    for (const bool pose : {false, true}) {
        const SDL_FRect box = poseBox(pose);
        const SDL_FRect at = onSheet(pose);
        // The feet stand below the window's bottom edge, and a line cut by an edge is drawn
        // from where it crosses it: the sheet has that edge where the window has it.
        const SDL_Rect aboveEdge{static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.w),
                                 static_cast<int>(-box.y - kFeetBelowEdge)};
        SDL_SetRenderClipRect(draw.renderer, &aboveEdge);
        drawHelperBody(draw.renderer, stanceAt(at.x - box.x, at.y - box.y, 1.0f, pose), skin);
    }
    SDL_SetRenderClipRect(draw.renderer, nullptr);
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

void drawHelper(DrawContext& draw, float feetX, float feetY, float scale, bool throwing, HelperSkin skin) {
    const HelperStance stance = stanceAt(feetX, feetY, scale, throwing);
    drawWholeShadow(draw.renderer, stance);
    drawHelperBody(draw.renderer, stance, skin);
}

void drawHelpers(DrawContext& draw, std::span<const Helper> helpers, int helperCount, Uint64 frameNow,
                 const PlayField& field, HelperSkin skin, const HelperDrawingWay& way) {
    // No part of a kid reaches further from its centre line than its throwing box, shadow and all.
    const SDL_FRect reachBox = poseBox(true);
    // The sheet serves only where every kid stands on whole pixels: at whole scales.
    const bool copied = draw.scale == std::floor(draw.scale) && figuresReady(draw, way.figures, skin);
    SDL_Texture* const shade =
        way.shadow == HelperShadow::CutInWindowPixels ? shadeReady(draw.renderer, way.figures) : nullptr;
    const float feetY = field.h + kFeetBelowEdge;
    const int shown = std::min(helperCount, static_cast<int>(helpers.size()));
    for (int i = 0; i < shown; ++i) {
        const float x = helperSlotX(i, field.w);
        if (way.leaveOutUnseen && (x + reachBox.x + reachBox.w < 0.0f || x + reachBox.x > field.w)) {
            continue;
        }
        const bool throwing = frameNow < helpers[static_cast<size_t>(i)].throwPoseUntil;
        const HelperStance stance = stanceAt(x, feetY, 1.0f, throwing);
        drawShadow(draw, stance, way.shadow, shade);
        // A kid cut by the window's left or right edge is drawn: the sheet has only the bottom edge.
        const SDL_FRect box = poseBox(throwing);
        if (copied && x + box.x >= 0.0f && x + box.x + box.w <= field.w && feetY + box.y >= 0.0f) {
            copyBody(draw, *way.figures, x, feetY, throwing);
        } else {
            drawHelperBody(draw.renderer, stance, skin);
        }
    }
}
