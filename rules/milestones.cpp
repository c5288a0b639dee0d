/*
 * Finds the milestones a slot has newly reached. reachMilestones walks kMilestones, has figureOf
 * read the figure of each row not yet marked, and marks and returns the rows whose threshold is
 * met.
 */
#include "rules/milestones.h"

namespace {

Sint64 pricedLooksOwned(const Skins& skins, bool all, LookFamily family) {
    Sint64 count = 0;
    for (int look = 0; look < kLookCount; ++look) {
        // With `all` set the family is ignored. Free looks are skipped just as pricedLooksIn skips
        // them, so owning every priced look meets the threshold exactly.
        const bool counted = kLooks[look].price > 0 && (all || kLooks[look].family == family);
        count += counted && skins.bought[static_cast<std::size_t>(look)] ? 1 : 0;
    }
    return count;
}

}  // namespace

Sint64 figureOf(Figure figure, const Statistics& stats, const Progress& progress) {
    switch (figure) {
        case Figure::Hits:
            return stats.hits;
        case Figure::HitRun:
            return stats.longestHitRun;
        case Figure::Thrown:
            return stats.thrown;
        case Figure::PointsEarned:
            return stats.pointsEarned + stats.pointsAway;
        case Figure::Kids:
            return progress.helperCount;
        case Figure::SpeedUpgrades:
            return progress.speedUpgrades;
        case Figure::YorlLooks:
            return pricedLooksOwned(progress.skins, false, LookFamily::Yorl);
        case Figure::TomatoLooks:
            return pricedLooksOwned(progress.skins, false, LookFamily::Tomato);
        case Figure::KidLooks:
            return pricedLooksOwned(progress.skins, false, LookFamily::Helper);
        case Figure::AllLooks:
            return pricedLooksOwned(progress.skins, true, LookFamily::Yorl);
        case Figure::MinutesPlayed:
            // Whole minutes only: 3,599,999 ms still counts as 59.
            return stats.playedMs / 60000;
    }
    return 0;
}

std::vector<std::size_t> reachMilestones(ReachedMilestones& reached, const Statistics& stats,
                                         const Progress& progress) {
    std::vector<std::size_t> now;
    for (std::size_t i = 0; i < kMilestoneCount; ++i) {
        // A marked milestone is not tested again, so it stays reached even if its figure drops. A
        // jump from 90 to 1200 points reaches both the 100 and the 1000 row in one call.
        if (!reached[i] && figureOf(kMilestones[i].figure, stats, progress) >= kMilestones[i].threshold) {
            reached[i] = true;
            now.push_back(i);
        }
    }
    return now;
}

Message milestoneNotice(const Milestone& milestone) {
    return Message{TextId::MilestoneReached, {{"name", {}, milestone.name}}};
}
