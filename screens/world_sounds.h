// What a step of the world sounds like: at most one effect of each kind per frame (the mixer
// thins repeats further), so a hundred kids make a steady patter rather than a roar.
#pragma once

#include <vector>

#include "rules/world.h"
#include "sound/effect.h"

std::vector<Effect> worldSounds(const WorldStep& step);
