// Yorl walks to and fro across the lower part of the play field, turns at random, now and then
// rests, bounces off walls near the window's edges, and eats for a second after each point.
#pragma once

#include <SDL3/SDL_stdinc.h>

#include <random>

struct YorlState {
    float x = 100.0f;           // left edge of his box, layout units; survives visits to the title
    float dir = 1.0f;           // +1 right, -1 left
    float restUntil = 0.0f;     // play time in seconds until which he stands still
    Uint64 phaseStartedAt = 0;  // play time of the last walking decision
    Uint64 lastHitAt = 0;       // play time of the last scoring hit, 0 for never
};

constexpr float kYorlSpeed = 350.0f;  // pixels per second
constexpr Uint64 kYorlPhaseMs = 2500;
constexpr Uint64 kEatingMs = 1000;

void updateYorl(YorlState& yorl, Uint64 frameNow, float dt, float windowWidth, float yorlWidth, std::mt19937& rng);

bool yorlIsEating(const YorlState& yorl, Uint64 frameNow);
