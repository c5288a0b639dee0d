#include "drawing/helper_parts.h"

#include <algorithm>
#include <cmath>

#include "drawing/palette.h"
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
// The looks a part is in, a bit for each.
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
constexpr unsigned kEvery = bitOf(HelperSkin::Classic) | kDino | kRobot;
constexpr Anchor kBody = Anchor::BodyTop;
constexpr PartPoint boxSize(float w, float h) { return PartPoint{Anchor::Feet, w, h}; }

// clang-format off
constexpr Part kParts[] = {
    // The dino's tail and back spikes first, so that the body covers their inner ends.
    {kDino,  Pose::Both,     Shape::Line,  Ink::Line,     {kBody, -7.2f, 16.82f},            {kBody, -19.8f, 10.15f}},
    {kDino,  Pose::Both,     Shape::Line,  Ink::Line,     {kBody, -7.56f, 7.0f},             {kBody, -15.3f, 2.0f}},
    {kDino,  Pose::Both,     Shape::Line,  Ink::Line,     {kBody, -7.56f, 7.0f, 0.0f, 6.0f}, {kBody, -15.3f, 2.0f, 0.0f, 6.0f}},
    {kDino,  Pose::Both,     Shape::Line,  Ink::Line,     {kBody, -7.56f, 7.0f, 0.0f, 12.0f}, {kBody, -15.3f, 2.0f, 0.0f, 12.0f}},
    // The head, then the body.
    {kEvery, Pose::Both,     Shape::Block, Ink::Fill,     {kBody, -10.0f, -20.0f},           boxSize(20.0f, 20.0f)},
    {kEvery, Pose::Both,     Shape::Block, Ink::Fill,     {kBody, -9.0f, 0.0f},              boxSize(18.0f, 29.0f)},
    // The dino's eye; the robot's antenna, its light, eyes and chest panel.
    {kDino,  Pose::Both,     Shape::Fill,  Ink::EyeWhite, {Anchor::HeadCorner, 13.2f, 6.0f}, boxSize(4.0f, 4.0f)},
    {kDino,  Pose::Both,     Shape::Fill,  Ink::Pupil,    {Anchor::HeadCorner, 14.7f, 7.0f}, boxSize(2.0f, 2.0f)},
    {kRobot, Pose::Both,     Shape::Line,  Ink::Line,     {Anchor::HeadTop, 0.0f, 0.0f},     {Anchor::HeadTop, 0.0f, -8.0f}},
    {kRobot, Pose::Both,     Shape::Fill,  Ink::Lamp,     {Anchor::HeadTop, -2.5f, -11.0f},  boxSize(5.0f, 5.0f)},
    {kRobot, Pose::Both,     Shape::Fill,  Ink::Visor,    {Anchor::HeadCorner, 4.0f, 7.0f},  boxSize(4.0f, 3.0f)},
    {kRobot, Pose::Both,     Shape::Fill,  Ink::Visor,    {Anchor::HeadCorner, 12.0f, 7.0f}, boxSize(4.0f, 3.0f)},
    {kRobot, Pose::Both,     Shape::Frame, Ink::Line,     {kBody, -4.0f, 8.0f},              boxSize(8.0f, 7.0f)},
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

SDL_FPoint pointOf(const HelperStance& f, const PartPoint& p) {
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

SDL_FRect rectOf(const HelperStance& f, const Part& part) {
    const SDL_FPoint at = pointOf(f, part.a);
    return SDL_FRect{at.x, at.y, part.b.dx * f.s, part.b.dy * f.s};
}

SDL_FRect measurePoseBox(bool throwing) {
    const HelperStance f = stanceAt(0.0f, 0.0f, 1.0f, throwing);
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

}  // namespace

HelperStance stanceAt(float feetX, float feetY, float scale, bool throwing) {
    HelperStance f{feetX, feetY, scale, throwing, 0.0f, {}, {}};
    f.bodyTop = feetY - 29.0f * scale - (throwing ? kThrowLift * scale : 0.0f);
    int blocks = 0;
    for (const Part& part : kParts) {
        if (part.shape == Shape::Block) {
            (blocks++ == 0 ? f.head : f.body) = rectOf(f, part);
        }
    }
    return f;
}

void drawHelperBody(SDL_Renderer* renderer, const HelperStance& f, HelperSkin skin) {
    // Every ink is opaque: blended, a part would land just the same, only slower.
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &blending);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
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
    SDL_SetRenderDrawBlendMode(renderer, blending);
}

SDL_FRect poseBox(bool throwing) {
    static const SDL_FRect idle = measurePoseBox(false);
    static const SDL_FRect thrown = measurePoseBox(true);
    return throwing ? thrown : idle;
}
