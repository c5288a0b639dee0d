#include "drawing/helper_figure.h"

#include <SDL3/SDL.h>

#include <algorithm>
#include <cmath>

#include "drawing/density.h"
#include "drawing/palette.h"
#include "drawing/shadow_shade.h"
#include "drawing/unit_line.h"

namespace {

// The inks of a kid's parts, each look's own: its fill and line, and the few colours of its face.
enum class Ink { Fill, Line, EyeWhite, Pupil, Lamp, Visor };

SDL_Color inkOf(HelperSkin skin, Ink ink) {
    switch (ink) {
        case Ink::Fill:
            return skin == HelperSkin::Dino ? kDinoFill : skin == HelperSkin::Robot ? kRobotFill : kClassicHelper;
        case Ink::Line:
            return skin == HelperSkin::Dino ? kDinoLine : skin == HelperSkin::Robot ? kRobotLine : kClassicHelper;
        case Ink::EyeWhite:
            return kDinoEyeWhite;
        case Ink::Pupil:
            return kDinoPupil;
        case Ink::Lamp:
            return kRobotLamp;
        case Ink::Visor:
            break;
    }
    return kRobotVisor;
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

// A kid is its parts, drawn in the table's order, each over those before it: lines one unit
// wide, filled rectangles and outlines. A point of a part is measured from one of the figure's
// anchors in units of its scale: first `d`, then `then` (an arm's reach, a spike's place down
// the back), added in that order, so that every point lands on the very float it always has.
enum class Anchor {
    Feet,        // the centre line at the ground
    BodyTop,     // the centre line at the body's top (raised while throwing)
    HeadCorner,  // the head's top-left corner
    HeadTop,     // the centre line at the head's top
};
struct PartPoint {
    Anchor at;
    float dx, dy;
    float thenX = 0.0f, thenY = 0.0f;
};
enum class Shape {
    Line,   // from `a` to `b`
    Block,  // filled from `a`, `b` its size: the head and the body, which cast the shadow
    Fill,   // filled from `a`, `b` its size
    Frame,  // outlined from `a`, `b` its size
};
enum class Pose { Both, Idle, Throwing };
constexpr unsigned kEvery = 7;  // in every look (the three below); else a bit for each look it is in
constexpr unsigned bitOf(HelperSkin skin) { return 1u << static_cast<unsigned>(skin); }
struct Part {
    unsigned looks;
    Pose pose;
    Shape shape;
    Ink ink;
    PartPoint a;
    PartPoint b;  // a line's other end, or a rectangle's size
};

constexpr unsigned kDino = bitOf(HelperSkin::Dino);
constexpr unsigned kRobot = bitOf(HelperSkin::Robot);
constexpr Anchor kBody = Anchor::BodyTop;
constexpr PartPoint size(float w, float h) { return PartPoint{Anchor::Feet, w, h}; }

// clang-format off
constexpr Part kParts[] = {
    // The dino's tail and back spikes first, so that the body covers their inner ends.
    {kDino,  Pose::Both,     Shape::Line,  Ink::Line,     {kBody, -7.2f, 16.82f},            {kBody, -19.8f, 10.15f}},
    {kDino,  Pose::Both,     Shape::Line,  Ink::Line,     {kBody, -7.56f, 7.0f},             {kBody, -15.3f, 2.0f}},
    {kDino,  Pose::Both,     Shape::Line,  Ink::Line,     {kBody, -7.56f, 7.0f, 0.0f, 6.0f}, {kBody, -15.3f, 2.0f, 0.0f, 6.0f}},
    {kDino,  Pose::Both,     Shape::Line,  Ink::Line,     {kBody, -7.56f, 7.0f, 0.0f, 12.0f}, {kBody, -15.3f, 2.0f, 0.0f, 12.0f}},
    // The head, then the body.
    {kEvery, Pose::Both,     Shape::Block, Ink::Fill,     {kBody, -10.0f, -20.0f},           size(20.0f, 20.0f)},
    {kEvery, Pose::Both,     Shape::Block, Ink::Fill,     {kBody, -9.0f, 0.0f},              size(18.0f, 29.0f)},
    // The dino's eye; the robot's antenna, its light, eyes and chest panel.
    {kDino,  Pose::Both,     Shape::Fill,  Ink::EyeWhite, {Anchor::HeadCorner, 13.2f, 6.0f}, size(4.0f, 4.0f)},
    {kDino,  Pose::Both,     Shape::Fill,  Ink::Pupil,    {Anchor::HeadCorner, 14.7f, 7.0f}, size(2.0f, 2.0f)},
    {kRobot, Pose::Both,     Shape::Line,  Ink::Line,     {Anchor::HeadTop, 0.0f, 0.0f},     {Anchor::HeadTop, 0.0f, -8.0f}},
    {kRobot, Pose::Both,     Shape::Fill,  Ink::Lamp,     {Anchor::HeadTop, -2.5f, -11.0f},  size(5.0f, 5.0f)},
    {kRobot, Pose::Both,     Shape::Fill,  Ink::Visor,    {Anchor::HeadCorner, 4.0f, 7.0f},  size(4.0f, 3.0f)},
    {kRobot, Pose::Both,     Shape::Fill,  Ink::Visor,    {Anchor::HeadCorner, 12.0f, 7.0f}, size(4.0f, 3.0f)},
    {kRobot, Pose::Both,     Shape::Frame, Ink::Line,     {kBody, -4.0f, 8.0f},              size(8.0f, 7.0f)},
    // The arms, down at the sides or thrown wide (the reach comes after the shoulder), and the legs.
    {kEvery, Pose::Idle,     Shape::Line,  Ink::Line,     {kBody, -9.0f, 5.0f},              {kBody, -9.0f, 18.0f, -13.0f}},
    {kEvery, Pose::Idle,     Shape::Line,  Ink::Line,     {kBody, 9.0f, 5.0f},               {kBody, 9.0f, 18.0f, 13.0f}},
    {kEvery, Pose::Throwing, Shape::Line,  Ink::Line,     {kBody, -9.0f, 5.0f},              {kBody, -9.0f, 18.0f, -21.0f}},
    {kEvery, Pose::Throwing, Shape::Line,  Ink::Line,     {kBody, 9.0f, 5.0f},               {kBody, 9.0f, 18.0f, 21.0f}},
    {kEvery, Pose::Both,     Shape::Line,  Ink::Line,     {kBody, -4.0f, 29.0f},             {Anchor::Feet, -9.0f, 0.0f}},
    {kEvery, Pose::Both,     Shape::Line,  Ink::Line,     {kBody, 4.0f, 29.0f},              {Anchor::Feet, 9.0f, 0.0f}},
};
// clang-format on

// How far the body rises while the arms throw.
constexpr float kThrowLift = 18.0f;

bool inPose(const Part& part, bool throwing) {
    return part.pose == Pose::Both || (part.pose == Pose::Throwing) == throwing;
}

// A look not in the table (a damaged record) is drawn classic.
bool partOf(const Part& part, HelperSkin skin) {
    const bool known = skin == HelperSkin::Dino || skin == HelperSkin::Robot;
    return (part.looks & bitOf(known ? skin : HelperSkin::Classic)) != 0;
}

// Where a kid's anchors stand, worked out from its feet, and the head and body that cast its
// shadow.
struct Figure {
    float x, y, s;
    bool throwing;
    float bodyTop;
    SDL_FRect body, head;
};

SDL_FPoint pointOf(const Figure& f, const PartPoint& p) {
    float x = f.x;
    float y = f.y;
    switch (p.at) {
        case Anchor::Feet:
            break;
        case Anchor::BodyTop:
            y = f.bodyTop;
            break;
        case Anchor::HeadCorner:
            x = f.head.x;
            y = f.head.y;
            break;
        case Anchor::HeadTop:
            y = f.head.y;
            break;
    }
    return SDL_FPoint{x + p.dx * f.s + p.thenX * f.s, y + p.dy * f.s + p.thenY * f.s};
}

SDL_FRect rectOf(const Figure& f, const Part& part) {
    const SDL_FPoint at = pointOf(f, part.a);
    return SDL_FRect{at.x, at.y, part.b.dx * f.s, part.b.dy * f.s};
}

Figure figureAt(float feetX, float feetY, float scale, bool throwing) {
    Figure f{feetX, feetY, scale, throwing, 0.0f, {}, {}};
    f.bodyTop = feetY - 29.0f * scale - (throwing ? kThrowLift * scale : 0.0f);
    int blocks = 0;
    for (const Part& part : kParts) {
        if (part.shape == Shape::Block) {
            (blocks++ == 0 ? f.head : f.body) = rectOf(f, part);
        }
    }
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
        SDL_SetRenderDrawColor(renderer, kShadow.r, kShadow.g, kShadow.b, kShadowAlpha[4 - n]);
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
    for (const Part& part : kParts) {
        if (!partOf(part, skin) || !inPose(part, f.throwing)) {
            continue;
        }
        setDrawColour(renderer, inkOf(skin, part.ink));
        if (part.shape == Shape::Line) {
            const SDL_FPoint a = pointOf(f, part.a);
            const SDL_FPoint b = pointOf(f, part.b);
            drawUnitLine(renderer, a.x, a.y, b.x, b.y);
            continue;
        }
        const SDL_FRect rect = rectOf(f, part);
        if (part.shape == Shape::Frame) {
            SDL_RenderRect(renderer, &rect);
        } else {
            SDL_RenderFillRect(renderer, &rect);
        }
    }
}

// The box, around the feet, that holds all of a full-size kid's body in a pose, in every look,
// measured from its parts: two units more each way (a line's own unit, and one to spare), in
// whole units, so that at a whole scale copying the body from the sheet moves it by whole pixels.
SDL_FRect measurePoseBox(bool throwing) {
    const Figure f = figureAt(0.0f, 0.0f, 1.0f, throwing);
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    const auto reach = [&](SDL_FPoint p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    };
    for (const Part& part : kParts) {
        if (!inPose(part, throwing)) {
            continue;
        }
        if (part.shape == Shape::Line) {
            reach(pointOf(f, part.a));
            reach(pointOf(f, part.b));
        } else {
            const SDL_FRect r = rectOf(f, part);
            reach(SDL_FPoint{r.x, r.y});
            reach(SDL_FPoint{r.x + r.w, r.y + r.h});
        }
    }
    constexpr float kSpare = 2.0f;
    left = std::floor(left) - kSpare;
    top = std::floor(top) - kSpare;
    right = std::ceil(right) + kSpare;
    bottom = std::ceil(bottom) + kSpare;
    return SDL_FRect{left, top, right - left, bottom - top};
}

SDL_FRect poseBox(bool throwing) {
    static const SDL_FRect idle = measurePoseBox(false);
    static const SDL_FRect thrown = measurePoseBox(true);
    return throwing ? thrown : idle;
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

void drawHelperShaded(DrawContext& draw, float feetX, float feetY, float scale, bool throwing, HelperSkin skin,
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
    drawHelperShaded(draw, feetX, feetY, scale, throwing, skin, way, nullptr);
}

void drawHelpers(DrawContext& draw, std::span<const Helper> helpers, int helperCount, Uint64 frameNow,
                 const PlayField& field, HelperSkin skin, HelperDrawingWay way, HelperFigures* figures) {
    // No part of a kid reaches further from its centre line than its throwing box, shadow and all.
    const SDL_FRect reachBox = poseBox(true);
    const bool lean = way != HelperDrawingWay::Plain;
    const bool copied = way == HelperDrawingWay::Lean && figuresReady(draw, figures, skin);
    SDL_Texture* const shade = lean ? shadeReady(draw.renderer, figures) : nullptr;
    const float feetY = field.h + kFeetBelowEdge;
    const int shown = std::min(helperCount, static_cast<int>(helpers.size()));
    for (int i = 0; i < shown; ++i) {
        const float x = helperSlotX(i, field.w);
        if (lean && (x + reachBox.x + reachBox.w < 0.0f || x + reachBox.x > field.w)) {
            continue;
        }
        const bool throwing = frameNow < helpers[static_cast<size_t>(i)].throwPoseUntil;
        // A kid cut by the window's left or right edge is drawn: the sheet has only the bottom edge.
        const SDL_FRect box = poseBox(throwing);
        if (copied && x + box.x >= 0.0f && x + box.x + box.w <= field.w && feetY + box.y >= 0.0f) {
            drawShadow(draw, figureAt(x, feetY, 1.0f, throwing), way, shade);
            copyBody(draw, *figures, x, feetY, throwing);
        } else {
            drawHelperShaded(draw, x, feetY, 1.0f, throwing, skin, way, shade);
        }
    }
}
