// What the player has earned and bought: the three counters every save file starts with.
#pragma once

struct Progress {
    int points = 0;         // Tomato Points owned
    int helperCount = 0;    // kids hired
    int speedUpgrades = 0;  // throwing-speed upgrades bought
};
