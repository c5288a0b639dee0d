// Records and save files the save format's and the save files' tests build: a progress record
// of chosen counters, one with every kind of look bought, and a file's text from its lines.
#pragma once

#include <string>

#include "rules/progress.h"
#include "rules/skins.h"

// A progress record with these counters and no looks bought.
inline Progress counters(int points, int helperCount, int speedUpgrades) {
    Progress progress;
    progress.points = points;
    progress.helperCount = helperCount;
    progress.speedUpgrades = speedUpgrades;
    return progress;
}

// A save file's text: the header, then the counters' lines and the looks' lines as given.
inline std::string saveWith(const std::string& counterLines, const std::string& skinLines) {
    return "PULPSLING_SAVE_1\n" + counterLines + skinLines;
}

// Every look bought but the dino, and worn: the witch, the pumpkin and the robot.
inline Progress everythingBought() {
    Progress p = counters(1234, 5, 6);
    p.skins = Skins{YorlSkin::Witch, TomatoSkin::Pumpkin, HelperSkin::Robot, {}};
    for (const auto look : {lookIndex(YorlSkin::Witch), lookIndex(YorlSkin::Skeleton), lookIndex(TomatoSkin::Pumpkin),
                            lookIndex(HelperSkin::Robot)}) {
        p.skins.bought[look] = true;
    }
    return p;
}
