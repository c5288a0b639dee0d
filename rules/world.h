// The world the rules change: the player's progress, the tomatoes, the kids, Yorl, the play
// clock and the random generator. Nothing of the window, the pictures, the files or the
// console: a world can be stepped, compared and saved with no window, and a step reports what
// happened as values for the screens to print, save and draw.
#pragma once

#include <SDL3/SDL_stdinc.h>

#include <random>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "rules/helpers.h"
#include "rules/play_clock.h"
#include "rules/play_field.h"
#include "rules/progress.h"
#include "rules/tomato.h"
#include "rules/yorl.h"

struct World {
    Progress progress;
    std::vector<Tomato> tomatoes;
    std::vector<Vec2> settledMisses;  // misses that can no longer change, in drawing order
    std::vector<Helper> helpers;
    YorlState yorl;
    std::mt19937 rng;  // Yorl's wandering is its only user

    // Every stored moment of the world is a play time in milliseconds, 0 meaning "not set".
    PlayClock clock;
    Uint64 frameNow = 0;  // play time of the current frame
    float dt = 0.0f;      // seconds, never above kMaxFrameStep
};

// What one step of the world did.
struct WorldStep {
    int pointsBefore = 0;  // the points before the step
    int pointsScored = 0;  // tomatoes that scored in it; each is one "Tomato Points" line
    int helperThrows = 0;     // tomatoes the kids threw in it
    int hitsLanded = 0;    // tomatoes that reached Yorl and stuck to him
    int missesLanded = 0;  // tomatoes that landed on the ground
};

// One frame of the world on the frame's `field`: Yorl walks (and his box in `field` with him),
// the kids throw, the tomatoes fly, stick, burst and score, and misses that can no longer change
// settle. The frame's time (`frameNow`, `dt`) is set by the caller. `frameDelaysMs` are the
// burst animation's.
WorldStep stepWorld(World& world, PlayField& field, std::span<const int> frameDelaysMs);

// Where frames stop while the game is not shown (a browser's hidden tab), the world steps
// through the frames it missed: from the clock's last tick up to `tick`, in frame-sized steps,
// as a shown game would have. At most kMostCatchUpMs are stepped: a longer absence earns no more.
constexpr Uint64 kCatchUpStepMs = 16;
constexpr Uint64 kMostCatchUpMs = 5 * 60 * 1000;

// The missed frames' steps, the last one ending a step before `tick` (the frame at `tick` is the
// caller's), summed: pointsBefore is the first step's. Nothing when the world is paused.
WorldStep catchUpWorld(World& world, PlayField& field, std::span<const int> frameDelaysMs, Uint64 tick);
