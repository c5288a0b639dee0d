// Hired kids: where they stand, when they throw, and what their throws do.
#include <gtest/gtest.h>

#include <iostream>

#include "screens/play_screen.h"
#include "rules/helpers.h"
#include "tests/captured_stream.h"
#include "tests/harness.h"

namespace {

// Laid out with the figure at x = 100, its box runs from y = 137 and is 378 high, which the stick
// offsets below are measured against.
const PlayField kField = layoutPlayField(960, 540, 100.0f);

// Runs the helper step every 10 ms from `from` to `to` and returns the ticks of the throws of
// kid `index`.
std::vector<Uint64> throwTimes(std::vector<Helper>& helpers, int helperCount, int speedUpgrades, Uint64 from, Uint64 to,
                               size_t index = 0) {
    std::vector<Tomato> tomatoes;
    std::vector<Uint64> times;
    for (Uint64 now = from; now <= to; now += 10) {
        // A throw is noticed by its pose deadline changing. The size check is needed because the
        // update itself may add the kid, and a kid not there yet counts as 0.
        const Uint64 poseBefore = helpers.size() > index ? helpers[index].throwPoseUntil : 0;
        updateHelpers(helpers, helperCount, speedUpgrades, now, kField, tomatoes);
        if (helpers.size() > index && helpers[index].throwPoseUntil != poseBefore) {
            times.push_back(now);
        }
    }
    return times;
}

}  // namespace

TEST(Helpers, SlotsFillTheBottomEdgeFromBothCorners) {
    // Even slots step 42 in from x = 35 on the left, odd ones mirror them: slot 4 is 35 + 2 * 42 =
    // 119, slot 5 is 960 - 119 = 841.
    const float expected[6] = {35.0f, 925.0f, 77.0f, 883.0f, 119.0f, 841.0f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(helperSlotX(i, 960.0f), expected[i]) << i;
    }
}

TEST(Helpers, ThrowIntervalShrinksWithUpgradesInSinglePrecision) {
    // Each upgrade takes 250 ms off 1800, down to a floor of 350. Rounding leaves 4 and 5 upgrades
    // one short of the exact 800 and 550.
    const std::pair<int, int> cases[] = {{0, 1800}, {1, 1550}, {2, 1300}, {3, 1050}, {4, 799},
                                         {5, 549},  {6, 350},  {7, 350},  {100, 350}};
    for (auto [upgrades, ms] : cases) {
        EXPECT_EQ(helperThrowIntervalMs(upgrades), ms) << upgrades << " upgrades";
    }
}

TEST(Helpers, OneKidEnteringPlayThrowsAfterASecondThenEveryInterval) {
    std::vector<Helper> helpers;
    scheduleHelpers(helpers, 1, 10000);
    EXPECT_EQ(throwTimes(helpers, 1, 0, 10000, 15000), (std::vector<Uint64>{11000, 12800, 14600}));
}

TEST(Helpers, KidsEnteringTogetherThrowAQuarterSecondApart) {
    for (size_t k = 0; k < 3; ++k) {
        // A fresh list for each kid, since stepping the helpers moves their schedule on. The run
        // stops at 11600, before the first kid's second throw at 12800.
        std::vector<Helper> helpers;
        scheduleHelpers(helpers, 3, 10000);
        const std::vector<Uint64> times = throwTimes(helpers, 3, 0, 10000, 11600, k);
        ASSERT_EQ(times.size(), 1u);
        EXPECT_EQ(times[0], 11000u + 250u * k);
    }
}

TEST(Helpers, AHiredKidThrowsOneSecondAfterJoining) {
    std::vector<Helper> helpers;
    addHelper(helpers, 20000);
    EXPECT_EQ(throwTimes(helpers, 1, 0, 20000, 21500), (std::vector<Uint64>{21000}));
    // The per-frame top-up does the same for a kid the list does not hold yet.
    std::vector<Helper> topUp;
    // The first step, at 30000, adds the kid, so its second of waiting counts from there.
    EXPECT_EQ(throwTimes(topUp, 1, 0, 30000, 31500), (std::vector<Uint64>{31000}));
}

TEST(Helpers, NoKidsNothingThrownWhateverTheListHolds) {
    // Both kids are long overdue at 50000, so only the count of 0 holds them back.
    std::vector<Helper> helpers = {Helper{0, 0}, Helper{0, 0}};
    std::vector<Tomato> tomatoes;
    updateHelpers(helpers, 0, 0, 50000, kField, tomatoes);
    EXPECT_TRUE(tomatoes.empty());
}

TEST(Helpers, EveryKidsTomatoIsAHitJustBelowTheCentre) {
    std::vector<Helper> helpers;
    scheduleHelpers(helpers, 2, 0);
    std::vector<Tomato> tomatoes;
    // One late step: both kids are overdue, yet each throws once, with no catching up.
    updateHelpers(helpers, 2, 0, 5000, kField, tomatoes);
    ASSERT_EQ(tomatoes.size(), 2u);
    for (const Tomato& t : tomatoes) {
        EXPECT_FALSE(t.missed);
        EXPECT_FLOAT_EQ(t.stickOffset.x, 0.0f);
        // The aim point is 0.52 down the box and the centre 0.5, so 0.02 * 378 = 7.56.
        EXPECT_NEAR(t.stickOffset.y, 7.56f, 1e-3f);
        EXPECT_FLOAT_EQ(t.start.y, 485.0f);
    }
    EXPECT_FLOAT_EQ(tomatoes[0].start.x, 35.0f);
    EXPECT_FLOAT_EQ(tomatoes[1].start.x, 925.0f);
    EXPECT_EQ(helpers[0].throwPoseUntil, 5350u);
    // 5000 + 1800, not the missed due time plus 1800.
    EXPECT_EQ(helpers[0].nextThrowAt, 6800u) << "timed from the frame it threw in";
}

class HelpersInPlay : public Screen {};

TEST_F(HelpersInPlay, KidsTomatoesScore) {
    game->world.progress.helperCount = 1;
    rearmPlayClock(*game, 1000);
    enterPlay(*game);
    captureLines(std::cout);
    // Runs past 2000 + 6700 = 8700, when the first tomato scores. Later throws may score too,
    // hence the check for at least one point.
    for (Uint64 t = 1010; t <= 11000; t += 10) {
        playFrame(*game, t, eventSource());
    }
    const std::string out = capturedLines(std::cout);
    // Thrown at 2000, scoring 6700 ms of animation later.
    EXPECT_EQ(out.rfind("Tomato Points: 1\n", 0), 0u) << out;
    EXPECT_GE(game->world.progress.points, 1);
}
