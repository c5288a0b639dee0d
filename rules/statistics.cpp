/*
 * Adds throws, play and purchases to a slot's totals, or rebuilds minimum totals from a save. A
 * purchase is measured by comparing two Progress values, so the caller must keep a copy from
 * before it. Looks are counted from their bought flags and priced from kLooks.
 */
#include "rules/statistics.h"

#include <algorithm>

#include "rules/shop_rules.h"

namespace {

Sint64 looksBoughtIn(const Skins& skins) {
    Sint64 count = 0;
    for (int look = 0; look < kLookCount; ++look) {
        // A free look is left out even if its flag is set.
        count += kLooks[look].price > 0 && skins.bought[static_cast<std::size_t>(look)] ? 1 : 0;
    }
    return count;
}

Sint64 looksPrice(const Skins& skins) {
    Sint64 price = 0;
    for (int look = 0; look < kLookCount; ++look) {
        price += kLooks[look].price > 0 && skins.bought[static_cast<std::size_t>(look)] ? kLooks[look].price : 0;
    }
    return price;
}

}  // namespace

void countPlayerThrow(Statistics& stats, bool hit) {
    ++stats.thrown;
    if (hit) {
        ++stats.hits;
        ++stats.hitRun;
        stats.longestHitRun = std::max(stats.longestHitRun, stats.hitRun);
    } else {
        ++stats.misses;
        stats.hitRun = 0;
    }
}

void countPlay(Statistics& stats, int points, Uint64 ms) {
    stats.pointsEarned += points;
    stats.playedMs += static_cast<Sint64>(ms);
}

void countPurchase(Statistics& stats, const Progress& before, const Progress& after) {
    // Clamped at zero, so no total shrinks when points rise or a count falls between the two.
    stats.pointsSpent += std::max(before.points - after.points, 0);
    stats.kidsHired += std::max(after.helperCount - before.helperCount, 0);
    stats.speedUpgrades += std::max(after.speedUpgrades - before.speedUpgrades, 0);
    stats.looksBought += std::max<Sint64>(looksBoughtIn(after.skins) - looksBoughtIn(before.skins), 0);
}

int hitRatePercent(const Statistics& stats) {
    const Sint64 judged = stats.hits + stats.misses;
    // Adding half the divisor rounds to the nearest percent: 2 hits of 3 give (200 + 1) / 3 = 67.
    return judged > 0 ? static_cast<int>((stats.hits * 100 + judged / 2) / judged) : 0;
}

Statistics statisticsFromSave(const Progress& progress, Sint64 now) {
    Statistics stats;
    stats.kidsHired = progress.helperCount;
    stats.speedUpgrades = progress.speedUpgrades;
    stats.looksBought = looksBoughtIn(progress.skins);
    Sint64 spent = looksPrice(progress.skins);
    for (int kids = 0; kids < progress.helperCount; ++kids) {
        // Replays each hire at the price for the kids already held: three kids cost
        // kHireFirstHelperPrice + moreHelpersPrice(1) + moreHelpersPrice(2).
        spent += kids == 0 ? kHireFirstHelperPrice : moreHelpersPrice(kids);
    }
    for (int upgrades = 0; upgrades < progress.speedUpgrades; ++upgrades) {
        spent += speedUpPrice(upgrades);
    }
    stats.pointsSpent = spent;
    stats.pointsEarned = spent + progress.points;
    stats.startedAt = progress == Progress{} ? now : 0;
    return stats;
}
