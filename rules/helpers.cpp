/*
 * Keeps one timer per kid and turns due timers into thrown tomatoes. A kid's place in the list is
 * also its slot on screen, so the order of the list matters.
 */
#include "rules/helpers.h"

float helperSlotX(int index, float windowWidth) {
    // Integer division pairs the kids: 0 and 1 stand 35 pixels from their corners, 2 and 3 stand
    // 77 pixels in.
    const float step = static_cast<float>(index / 2) * 42.0f;
    return index % 2 == 0 ? 35.0f + step : windowWidth - 35.0f - step;
}

int helperThrowIntervalMs(int speedUpgrades) {
    const float seconds = 1.8f - 0.25f * static_cast<float>(speedUpgrades);
    // Five upgrades give 0.55 s; six would give 0.3 s, so the floor applies. It also catches
    // negative results before the unsigned cast in updateHelpers.
    if (seconds > 0.35f) {
        return static_cast<int>(seconds * 1000.0f);
    }
    return 350;
}

void scheduleHelpers(std::vector<Helper>& helpers, int helperCount, Uint64 from) {
    helpers.clear();
    for (int k = 0; k < helperCount; ++k) {
        helpers.push_back(Helper{from + kHelperFirstThrowMs + kHelperStaggerMs * static_cast<Uint64>(k), 0});
    }
}

void addHelper(std::vector<Helper>& helpers, Uint64 frameNow) {
    helpers.push_back(Helper{frameNow + kHelperFirstThrowMs, 0});
}

void updateHelpers(std::vector<Helper>& helpers, int helperCount, int speedUpgrades, Uint64 frameNow,
                   const PlayField& field, std::vector<Tomato>& tomatoes) {
    // Guarantees an entry for every index used below.
    while (static_cast<int>(helpers.size()) < helperCount) {
        addHelper(helpers, frameNow);
    }
    const Vec2 aim{field.yorlBox.x + 0.5f * field.yorlWidth, field.yorlTop + 0.52f * field.yorlHeight};
    const Uint64 interval = static_cast<Uint64>(helperThrowIntervalMs(speedUpgrades));
    for (int i = 0; i < helperCount; ++i) {
        Helper& helper = helpers[static_cast<size_t>(i)];
        if (frameNow < helper.nextThrowAt) {
            continue;
        }
        helper.throwPoseUntil = frameNow + kThrowPoseMs;
        throwTomato(tomatoes, Vec2{helperSlotX(i, field.w), field.h - 55.0f}, aim, frameNow, field.yorlBox);
        // Timed from this frame, not from when it was due: lateness carries over.
        helper.nextThrowAt = frameNow + interval;
    }
}
