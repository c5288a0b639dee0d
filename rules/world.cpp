#include "rules/world.h"

WorldStep stepWorld(World& world, PlayField& field, std::span<const int> frameDelaysMs) {
    updateYorl(world.yorl, world.frameNow, world.dt, field.w, field.yorlWidth, world.rng);
    // The kids aim, and the tomatoes ride, where Yorl stands after this frame's walk.
    moveYorlBox(field, world.yorl.x);
    updateHelpers(world.helpers, world.progress.helperCount, world.progress.speedUpgrades, world.frameNow, field,
                  world.tomatoes);
    WorldStep step;
    step.pointsBefore = world.progress.points;
    const TomatoWorld tomatoes{world.frameNow, world.dt, field.yorlBox, frameDelaysMs};
    step.pointsScored = updateTomatoes(world.tomatoes, tomatoes, world.progress.points, world.yorl.lastHitAt);
    settleMisses(world.tomatoes, frameDelaysMs.size(), world.settledMisses);
    return step;
}
