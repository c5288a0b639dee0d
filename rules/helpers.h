// Hired kids stand along the bottom edge and throw at Yorl on their own clocks. They aim at a
// point of his body, so every helper tomato is a hit; speed upgrades shorten the interval.
#pragma once

#include <SDL3/SDL_stdinc.h>

#include <vector>

#include "rules/play_field.h"
#include "rules/tomato.h"

struct Helper {
    Uint64 nextThrowAt = 0;     // play time at or after which the kid throws next
    Uint64 throwPoseUntil = 0;  // play time until which the throwing pose shows; 0 before the first throw
};

constexpr Uint64 kHelperFirstThrowMs = 1000;
constexpr Uint64 kHelperStaggerMs = 250;
constexpr Uint64 kThrowPoseMs = 350;

// Kids fill the bottom edge from both corners inward, alternating left and right.
float helperSlotX(int index, float windowWidth);

// 1800 ms, 250 ms shorter per upgrade in single precision (so 799 and 549), never below 350.
int helperThrowIntervalMs(int speedUpgrades);

// Empties the list and gives each of `helperCount` kids its first throw at
// from + 1000 + 250 × index, so kids who join together throw a quarter second apart.
void scheduleHelpers(std::vector<Helper>& helpers, int helperCount, Uint64 from);

// Appends one newly hired kid, throwing first one second from now.
void addHelper(std::vector<Helper>& helpers, Uint64 frameNow);

void updateHelpers(std::vector<Helper>& helpers, int helperCount, int speedUpgrades, Uint64 frameNow,
                   const PlayField& field, std::vector<Tomato>& tomatoes);
