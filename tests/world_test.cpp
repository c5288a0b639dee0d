// The world without a window: stepped with exact frame times, it behaves the same every time
// for the same seed, and what it reports matches what it did.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/save_format.h"
#include "rules/world.h"

namespace {

// A world with three kids, stepped for `seconds` of 16 ms frames in a 960 by 540 window.
// What the steps reported, added up.
struct Reported {
    // Summed from what each step says it scored, apart from the world's own total, so that the two
    // can be checked against each other.
    int points = 0;
    int helperThrows = 0;
    int hitsLanded = 0;
    int missesLanded = 0;
};

// Clears `reported` before stepping, so a caller's old counts never mix in. For 30 seconds the
// loop runs 1,875 frames, at 16, 32 and so on up to exactly 30,000 ms, because 30,000 divides
// evenly by 16.
World steppedWorld(unsigned seed, int seconds, Reported& reported) {
    World world;
    world.rng.seed(seed);
    world.progress.helperCount = 3;
    scheduleHelpers(world.helpers, 3, 0);
    const std::vector<int> frameDelaysMs(119, 60);
    reported = Reported{};
    for (Uint64 now = 16; now <= static_cast<Uint64>(seconds) * 1000; now += 16) {
        // The clock has to advance first, since the play time on the next line is read from it;
        // the step then works from both.
        world.dt = advanceClock(world.clock, now);
        world.frameNow = playTimeAt(world.clock, now);
        PlayField field = layoutPlayField(960, 540, world.yorl.x);
        const WorldStep step = stepWorld(world, field, frameDelaysMs);
        // Checked after every step and not just at the end, so a wrong report fails at the frame
        // that made it and cannot be evened out by a later one.
        EXPECT_EQ(world.progress.points, step.pointsBefore + step.pointsScored);
        EXPECT_EQ(field.yorlBox.x, world.yorl.x) << "the box follows his walk";
        reported.points += step.pointsScored;
        reported.helperThrows += step.helperThrows;
        reported.hitsLanded += step.hitsLanded;
        reported.missesLanded += step.missesLanded;
    }
    return world;
}

}  // namespace

TEST(World, StepsTheSameForTheSameSeedWithNoWindow) {
    Reported reportedA;
    Reported reportedB;
    // Both runs share the seed, the length and the helper count, so any difference between them
    // comes from something other than the inputs.
    const World a = steppedWorld(7, 30, reportedA);
    const World b = steppedWorld(7, 30, reportedB);
    EXPECT_GT(a.progress.points, 0) << "the kids scored";
    EXPECT_EQ(reportedA.points, a.progress.points) << "every point was reported";
    EXPECT_EQ(a.progress, b.progress);
    EXPECT_EQ(a.yorl.x, b.yorl.x);
    EXPECT_EQ(a.tomatoes.size(), b.tomatoes.size());
    EXPECT_EQ(parseSave(formatSave(a.progress)).progress, a.progress) << "and it saves as it is";
}

TEST(World, ReportsEveryThrowOnceAndEveryLandingOnce) {
    Reported reported;
    const World world = steppedWorld(11, 30, reported);
    // Tomatoes in the air when the 30 seconds run out have been reported as thrown but not as
    // landed, so they are needed to balance the sum.
    int stillFlying = 0;
    for (const Tomato& tomato : world.tomatoes) {
        stillFlying += tomato.phase == TomatoPhase::Flying ? 1 : 0;
    }
    EXPECT_GT(reported.helperThrows, 0);
    EXPECT_EQ(reported.helperThrows, reported.hitsLanded + reported.missesLanded + stillFlying)
        << "each throw lands once, or is still on its way";
    EXPECT_GE(reported.hitsLanded, reported.points) << "only a tomato that stuck can score";
    // A miss is found either among the tomatoes in phase Missed or in `settledMisses`; counting
    // just one of the two would fall short.
    EXPECT_EQ(reported.missesLanded,
              static_cast<int>(world.settledMisses.size()) +
                  static_cast<int>(std::count_if(world.tomatoes.begin(), world.tomatoes.end(),
                                                 [](const Tomato& t) { return t.phase == TomatoPhase::Missed; })));
}

TEST(World, CatchingUpStepsTheMissedFramesAsAShownGameWouldUpToItsCap) {
    Reported reported;
    const World shown = steppedWorld(5, 30, reported);

    // Uses the same seed, helpers, frame delays and window size as `steppedWorld`, but makes a
    // single catch-up call in place of the frame loop. The setups must stay alike, or the
    // comparisons below mean nothing.
    const auto hidden = [](Uint64 tick) {
        World world;
        world.rng.seed(5);
        world.progress.helperCount = 3;
        scheduleHelpers(world.helpers, 3, 0);
        const std::vector<int> frameDelaysMs(119, 60);
        PlayField field = layoutPlayField(960, 540, world.yorl.x);
        const WorldStep step = catchUpWorld(world, field, frameDelaysMs, tick);
        EXPECT_EQ(step.pointsBefore, 0);
        EXPECT_EQ(step.pointsScored, world.progress.points) << "every point reported";
        return world;
    };
    // No frame from the start until the one at 30,016 ms: the frames up to 30,000 are stepped.
    const World caughtUp = hidden(30016);
    // Without this, two worlds that both scored nothing would pass as equal.
    EXPECT_GT(caughtUp.progress.points, 0);
    EXPECT_EQ(caughtUp.progress, shown.progress);
    EXPECT_EQ(caughtUp.yorl.x, shown.yorl.x);
    EXPECT_EQ(caughtUp.tomatoes.size(), shown.tomatoes.size());
    EXPECT_EQ(caughtUp.clock.lastTick, 30000u);

    // An hour away earns what the cap allows; the rest passes like a pause.
    const World capped = hidden(3'600'000);
    // Being away for an hour must give the same progress as being away for just the cap plus one
    // step.
    EXPECT_EQ(capped.progress, hidden(kMostCatchUpMs + kCatchUpStepMs).progress);
    // The clock stops one step short of the tick, as in the 30,016 ms case, leaving that last step
    // to the frame about to be drawn.
    EXPECT_EQ(capped.clock.lastTick, 3'600'000u - kCatchUpStepMs);
    EXPECT_EQ(playTimeAt(capped.clock, 3'600'000), kMostCatchUpMs + kCatchUpStepMs)
        << "the world takes up where its stepped part ended";

    World paused;
    pauseClock(paused.clock, 0);
    PlayField field = layoutPlayField(960, 540, paused.yorl.x);
    EXPECT_EQ(catchUpWorld(paused, field, {}, 60'000).pointsScored, 0);
    EXPECT_EQ(paused.clock.lastTick, 0u) << "a paused world does not move";
}
