// What the kids earn: every kid throws once an interval and never misses, so a slot's kids earn
// at a steady rate, on screen while the player decides what to buy, and while the game is
// closed for a player who chose AWAY EARNINGS.
#pragma once

#include <SDL3/SDL_stdinc.h>

#include "base/texts.h"
#include "rules/progress.h"

// Tomato Points a second the kids of `progress` earn.
double kidsPointsPerSecond(const Progress& progress);

// What hiring one more kid, and buying one more speed upgrade, would add to that.
double nextKidAdds(const Progress& progress);
double nextSpeedUpAdds(const Progress& progress);

// The longest absence that earns: more passes as this much.
constexpr Sint64 kMostAwaySeconds = 8 * 60 * 60;

struct AwayEarnings {
    Sint64 seconds = 0;  // how long the slot was away, at most kMostAwaySeconds
    int points = 0;      // what its kids earned meanwhile
};

// For a slot last saved at `savedAt` and loaded at `now` (seconds since 1970): nothing where the
// moment is unknown (0) or not in the past (a clock set back), otherwise what its kids would
// have scored in the time between, at most kMostAwaySeconds of it.
AwayEarnings awayEarnings(const Progress& progress, Sint64 savedAt, Sint64 now);

// "While you were away for 3 h 12 min, your 12 kids earned 5,410 Tomato Points", its time and
// points written as the language that shows it writes them.
Message awayNotice(const AwayEarnings& away, int kids);
