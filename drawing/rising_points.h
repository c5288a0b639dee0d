// A point you can watch land: a large "+1" rises from Yorl's mouth and fades within a second,
// and the HUD's points line pulses once. In the late game the points of a short interval share
// one rising number ("+57"), so hundreds a second never become a flood of text.
#pragma once

#include <SDL3/SDL.h>

#include <vector>

#include "base/geometry.h"
#include "drawing/draw_context.h"

constexpr Uint64 kRiseMs = 900;         // how long a number rises and fades
constexpr Uint64 kMergeMs = 250;        // points within this of a number's start join it
constexpr Uint64 kPointsPulseMs = 300;  // the HUD's pulse
constexpr float kRiseHeight = 44.0f;    // pixels over its whole rise

struct RisingNumber {
    int points = 0;
    Uint64 startedAt = 0;  // play time, ms
    Vec2 from;             // where it started: Yorl's mouth then
};

struct RisingPoints {
    std::vector<RisingNumber> numbers;  // oldest first
    Uint64 pulsedAt = 0;                // play time of the last pulse; 0 for none
};

// `points` scored at `now` with Yorl's mouth at `mouth`.
void showPointsScored(RisingPoints& rising, int points, Vec2 mouth, Uint64 now);

// Drops numbers that have faded out.
void expireRisingPoints(RisingPoints& rising, Uint64 now);

void drawRisingPoints(DrawContext& draw, const RisingPoints& rising, Uint64 now);

// How far into its pulse the HUD's points line is: 1 at a point's arrival, falling to 0.
float pointsPulse(const RisingPoints& rising, Uint64 now);
