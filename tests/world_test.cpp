// The world without a window: stepped with exact frame times, it behaves the same every time
// for the same seed, and what it reports matches what it did.
#include <gtest/gtest.h>

#include "rules/save_format.h"
#include "rules/world.h"

namespace {

// A world with three kids, stepped for `seconds` of 16 ms frames in a 960 by 540 window.
World steppedWorld(unsigned seed, int seconds, int& pointsReported) {
    World world;
    world.rng.seed(seed);
    world.progress.helperCount = 3;
    scheduleHelpers(world.helpers, 3, 0);
    const std::vector<int> frameDelaysMs(119, 60);
    pointsReported = 0;
    for (Uint64 now = 16; now <= static_cast<Uint64>(seconds) * 1000; now += 16) {
        world.dt = advanceClock(world.clock, now);
        world.frameNow = playTimeAt(world.clock, now);
        PlayField field = layoutPlayField(960, 540, world.yorl.x);
        const WorldStep step = stepWorld(world, field, frameDelaysMs);
        EXPECT_EQ(world.progress.points, step.pointsBefore + step.pointsScored);
        EXPECT_EQ(field.yorlBox.x, world.yorl.x) << "the box follows his walk";
        pointsReported += step.pointsScored;
    }
    return world;
}

}  // namespace

TEST(World, StepsTheSameForTheSameSeedWithNoWindow) {
    int reportedA = 0;
    int reportedB = 0;
    const World a = steppedWorld(7, 30, reportedA);
    const World b = steppedWorld(7, 30, reportedB);
    EXPECT_GT(a.progress.points, 0) << "the kids scored";
    EXPECT_EQ(reportedA, a.progress.points) << "every point was reported";
    EXPECT_EQ(a.progress, b.progress);
    EXPECT_EQ(a.yorl.x, b.yorl.x);
    EXPECT_EQ(a.tomatoes.size(), b.tomatoes.size());
    EXPECT_EQ(parseSave(formatSave(a.progress)).progress, a.progress) << "and it saves as it is";
}
