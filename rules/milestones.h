// The milestones of a slot: one row each, its name, the figure it watches and the threshold
// that reaches it. Each is reached once per slot, and the screens tell it when it is.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "base/texts.h"
#include "rules/progress.h"
#include "rules/statistics.h"

enum class Figure {
    Hits,           // the player's hits
    HitRun,         // the most hits in a row
    Thrown,         // the player's throws
    PointsEarned,   // every point scored, in play and away
    Kids,           // kids the slot has now
    SpeedUpgrades,  // speed upgrades the slot has now
    YorlLooks,      // priced looks the slot owns, of a family, and of all
    TomatoLooks,
    KidLooks,
    AllLooks,
    MinutesPlayed,
};

struct Milestone {
    const char* key;   // its name in the record file, never changed once written
    TextId name;       // as the player reads it
    Figure figure;
    Sint64 threshold;
};

// The figures that count every priced look, by family and in all.
constexpr Sint64 pricedLooksIn(bool (*inFamily)(LookFamily)) {
    Sint64 count = 0;
    for (const Look& look : kLooks) {
        count += look.price > 0 && inFamily(look.family) ? 1 : 0;
    }
    return count;
}

inline constexpr Milestone kMilestones[] = {
    {"first-hit", TextId::MilestoneFirstHit, Figure::Hits, 1},
    {"hits-100", TextId::MilestoneHits100, Figure::Hits, 100},
    {"hits-1000", TextId::MilestoneHits1000, Figure::Hits, 1000},
    {"run-10", TextId::MilestoneRun10, Figure::HitRun, 10},
    {"run-50", TextId::MilestoneRun50, Figure::HitRun, 50},
    {"thrown-1000", TextId::MilestoneThrown1000, Figure::Thrown, 1000},
    {"points-100", TextId::MilestonePoints100, Figure::PointsEarned, 100},
    {"points-1000", TextId::MilestonePoints1000, Figure::PointsEarned, 1000},
    {"points-10000", TextId::MilestonePoints10000, Figure::PointsEarned, 10000},
    {"points-100000", TextId::MilestonePoints100000, Figure::PointsEarned, 100000},
    {"points-1000000", TextId::MilestonePoints1000000, Figure::PointsEarned, 1000000},
    {"first-kid", TextId::MilestoneFirstKid, Figure::Kids, 1},
    {"kids-10", TextId::MilestoneKids10, Figure::Kids, 10},
    {"kids-50", TextId::MilestoneKids50, Figure::Kids, 50},
    {"kids-100", TextId::MilestoneKids100, Figure::Kids, 100},
    {"first-speed-up", TextId::MilestoneFirstSpeedUp, Figure::SpeedUpgrades, 1},
    {"speed-ups-6", TextId::MilestoneSpeedUps6, Figure::SpeedUpgrades, 6},
    {"yorl-looks", TextId::MilestoneYorlLooks, Figure::YorlLooks,
     pricedLooksIn([](LookFamily f) { return f == LookFamily::Yorl; })},
    {"tomato-looks", TextId::MilestoneTomatoLooks, Figure::TomatoLooks,
     pricedLooksIn([](LookFamily f) { return f == LookFamily::Tomato; })},
    {"kid-looks", TextId::MilestoneKidLooks, Figure::KidLooks,
     pricedLooksIn([](LookFamily f) { return f == LookFamily::Helper; })},
    {"all-looks", TextId::MilestoneAllLooks, Figure::AllLooks, pricedLooksIn([](LookFamily) { return true; })},
    {"hour-played", TextId::MilestoneHourPlayed, Figure::MinutesPlayed, 60},
};
inline constexpr std::size_t kMilestoneCount = std::size(kMilestones);

using ReachedMilestones = std::array<bool, kMilestoneCount>;

// The figure `figure` of a slot with these statistics and this progress.
Sint64 figureOf(Figure figure, const Statistics& stats, const Progress& progress);

// Marks the milestones reached now and not before, and returns them in the table's order.
std::vector<std::size_t> reachMilestones(ReachedMilestones& reached, const Statistics& stats,
                                         const Progress& progress);

// The notice that tells one reached: "Milestone reached: 100 kids!"
Message milestoneNotice(const Milestone& milestone);
