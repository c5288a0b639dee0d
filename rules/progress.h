// What the player has earned and bought: everything a save file holds.
#pragma once

#include "rules/skins.h"

// The most kids and speed upgrades a save keeps: a loader reads larger counts as these, so the
// shop stops selling at them rather than take points for what the next start would drop.
constexpr int kMaxHelpers = 100;
constexpr int kMaxSpeedUpgrades = 100;

struct Progress {
    int points = 0;         // Tomato Points owned
    int helperCount = 0;    // kids hired
    int speedUpgrades = 0;  // throwing-speed upgrades bought
    Skins skins;

    bool operator==(const Progress&) const = default;
};
