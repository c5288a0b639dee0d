// What the player has earned and bought: everything a save file holds.
#pragma once

#include "game/skins.h"

struct Progress {
    int points = 0;         // Tomato Points owned
    int helperCount = 0;    // kids hired
    int speedUpgrades = 0;  // throwing-speed upgrades bought
    Skins skins;

    bool operator==(const Progress&) const = default;
};
