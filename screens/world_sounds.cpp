/*
 * Tests each counter of a step only against zero, so 40 hits add one Stick just as a single hit
 * does; a step with nothing to hear gives an empty list.
 */
#include "screens/world_sounds.h"

std::vector<Effect> worldSounds(const WorldStep& step) {
    std::vector<Effect> effects;
    if (step.helperThrows > 0) {
        effects.push_back(Effect::HelperThrow);
    }
    if (step.hitsLanded > 0) {
        effects.push_back(Effect::Stick);
    }
    if (step.missesLanded > 0) {
        effects.push_back(Effect::Ground);
    }
    if (step.pointsScored > 0) {
        effects.push_back(Effect::Munch);
    }
    return effects;
}
