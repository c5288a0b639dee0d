#include "rules/world.h"

#include <algorithm>

namespace {

// Tomatoes still in the air, split by the throw's judgement.
struct InTheAir {
    int hits = 0;
    int misses = 0;
};

InTheAir countInTheAir(const std::vector<Tomato>& tomatoes) {
    InTheAir air;
    for (const Tomato& tomato : tomatoes) {
        if (tomato.phase == TomatoPhase::Flying) {
            ++(tomato.missed ? air.misses : air.hits);
        }
    }
    return air;
}

}  // namespace

WorldStep catchUpWorld(World& world, PlayField& field, std::span<const int> frameDelaysMs, Uint64 tick) {
    WorldStep sum;
    sum.pointsBefore = world.progress.points;
    if (world.clock.paused) {
        return sum;
    }
    const Uint64 stepsEnd = std::min(tick, world.clock.lastTick + kMostCatchUpMs + kCatchUpStepMs);
    for (Uint64 at = world.clock.lastTick + kCatchUpStepMs; at < stepsEnd; at += kCatchUpStepMs) {
        world.dt = advanceClock(world.clock, at);
        world.frameNow = playTimeAt(world.clock, at);
        const WorldStep step = stepWorld(world, field, frameDelaysMs);
        sum.pointsScored += step.pointsScored;
        sum.helperThrows += step.helperThrows;
        sum.hitsLanded += step.hitsLanded;
        sum.missesLanded += step.missesLanded;
    }
    if (stepsEnd < tick && tick - kCatchUpStepMs > world.clock.lastTick) {
        // Past the cap, the rest of the absence passes as a pause would: the world takes up
        // again, one frame before `tick`, where its stepped part ended.
        world.clock.pausedMs += tick - kCatchUpStepMs - world.clock.lastTick;
        world.clock.lastTick = tick - kCatchUpStepMs;
    }
    return sum;
}

WorldStep stepWorld(World& world, PlayField& field, std::span<const int> frameDelaysMs) {
    updateYorl(world.yorl, world.frameNow, world.dt, field.w, field.yorlWidth, world.rng);
    // The kids aim, and the tomatoes ride, where Yorl stands after this frame's walk.
    moveYorlBox(field, world.yorl.x);
    WorldStep step;
    const std::size_t tomatoesBefore = world.tomatoes.size();
    updateHelpers(world.helpers, world.progress.helperCount, world.progress.speedUpgrades, world.frameNow, field,
                  world.tomatoes);
    step.helperThrows = static_cast<int>(world.tomatoes.size() - tomatoesBefore);
    const InTheAir flying = countInTheAir(world.tomatoes);
    step.pointsBefore = world.progress.points;
    const TomatoWorld tomatoes{world.frameNow, world.dt, field.yorlBox, frameDelaysMs};
    step.pointsScored = updateTomatoes(world.tomatoes, tomatoes, world.progress.points, world.yorl.lastHitAt);
    const InTheAir stillFlying = countInTheAir(world.tomatoes);
    step.hitsLanded = flying.hits - stillFlying.hits;
    step.missesLanded = flying.misses - stillFlying.misses;
    settleMisses(world.tomatoes, frameDelaysMs.size(), world.settledMisses);
    return step;
}
