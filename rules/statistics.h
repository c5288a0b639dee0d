// What a slot's player has done, counted as it happens: the throws, the points, the purchases
// and the time played. Plain values, changed by what a step of the world, a throw and a purchase
// report; the record file (storage/record_file.h) keeps them between runs.
#pragma once

#include <SDL3/SDL_stdinc.h>

#include "rules/progress.h"

struct Statistics {
    Sint64 thrown = 0;         // tomatoes the player threw (the kids' are not the player's)
    Sint64 hits = 0;           // of them, the ones judged to land on Yorl
    Sint64 misses = 0;         // and the ones judged to miss him
    Sint64 pointsEarned = 0;   // every point scored in play, the kids' included
    Sint64 pointsAway = 0;     // points the kids earned while the game was closed, apart
    Sint64 pointsSpent = 0;    // on kids, speed upgrades and looks
    Sint64 kidsHired = 0;      // kids, speed upgrades and looks bought
    Sint64 speedUpgrades = 0;
    Sint64 looksBought = 0;
    Sint64 playedMs = 0;       // on the play screen, not paused
    Sint64 hitRun = 0;         // the player's hits in a row now
    Sint64 longestHitRun = 0;  // the most in a row so far
    Sint64 startedAt = 0;      // when the slot was started, seconds since 1970 (UTC); 0 unknown
    bool operator==(const Statistics&) const = default;
};

// The player threw a tomato that was judged, once and for good, a hit or a miss.
void countPlayerThrow(Statistics& stats, bool hit);

// A step of the world scored `points` in `ms` of play.
void countPlay(Statistics& stats, int points, Uint64 ms);

// A purchase changed the progress from `before` to `after`: what it cost and what it bought.
void countPurchase(Statistics& stats, const Progress& before, const Progress& after);

// The hits as a share of the player's throws, in whole percent (0 before the first throw).
int hitRatePercent(const Statistics& stats);

// Statistics for a slot whose record is lost or was never kept: what its save shows it must
// have done at least (the kids, upgrades and looks it holds, what they cost, and the points it
// owns earned on top), started `now` when the save holds nothing yet, at an unknown date
// otherwise.
Statistics statisticsFromSave(const Progress& progress, Sint64 now);
