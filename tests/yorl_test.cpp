// Yorl's wandering: phases, rests, walls, and the eating pose.
#include <gtest/gtest.h>

#include "screens/play_screen.h"
#include "rules/yorl.h"
#include "tests/harness.h"

namespace {
constexpr float kW = 960.0f;
constexpr float kYorlWidth = 672.0f;
}  // namespace

TEST(Yorl, WallsHoldAndTurnHim) {
    std::mt19937 rng(1);
    YorlState yorl;
    yorl.phaseStartedAt = 1000;
    // Starts well beyond the wall and facing it, so the result is the wall itself whatever the
    // step's length, with the direction reversed.
    yorl.x = -200.0f;
    yorl.dir = -1.0f;
    updateYorl(yorl, 1016, 0.016f, kW, kYorlWidth, rng);
    EXPECT_FLOAT_EQ(yorl.x, -134.4f);
    EXPECT_EQ(yorl.dir, 1.0f);

    yorl.x = 500.0f;
    yorl.dir = 1.0f;
    updateYorl(yorl, 1032, 0.016f, kW, kYorlWidth, rng);
    EXPECT_FLOAT_EQ(yorl.x, 422.4f);
    EXPECT_EQ(yorl.dir, -1.0f);
}

TEST(Yorl, WalksAtMostSeventeenAndAHalfPixelsPerCappedFrame) {
    std::mt19937 rng(2);
    YorlState yorl;
    yorl.phaseStartedAt = 1000;
    yorl.x = 200.0f;
    updateYorl(yorl, 1100, 0.05f, kW, kYorlWidth, rng);
    // 17.5 pixels in 0.05 s is a speed of 350 pixels a second.
    EXPECT_FLOAT_EQ(yorl.x, 217.5f);
}

// Runs 20,000 frames of 16 ms, 320 seconds of play, and compares the state before and after each
// update to catch every rest and phase change.
TEST(Yorl, RestsAreBetweenOneAndThreeSecondsAndPhasesLastTwoAndAHalf) {
    std::mt19937 rng(3);
    YorlState yorl;
    yorl.x = 200.0f;
    int rests = 0;
    Uint64 now = 10000;
    yorl.phaseStartedAt = now;
    for (int i = 0; i < 20000; ++i) {
        now += 16;
        const Uint64 phaseBefore = yorl.phaseStartedAt;
        const float restBefore = yorl.restUntil;
        const float xBefore = yorl.x;
        // The end of a rest is kept in seconds, the frame time in milliseconds.
        const bool resting = static_cast<float>(now) / 1000.0f < restBefore;
        updateYorl(yorl, now, 0.016f, kW, kYorlWidth, rng);
        if (resting) {
            EXPECT_EQ(yorl.x, std::clamp(xBefore, -134.4f, 422.4f)) << "stands still while resting";
            EXPECT_EQ(yorl.phaseStartedAt, phaseBefore);
        }
        if (yorl.phaseStartedAt != phaseBefore) {
            // A phase must last longer than 2,500 ms, so with 16 ms frames the earliest change
            // comes at 2,512.
            EXPECT_GT(now - phaseBefore, 2500u);
        }
        if (yorl.restUntil != restBefore) {
            ++rests;
            const float rest = yorl.restUntil - static_cast<float>(now) / 1000.0f;
            // The thousandth of slack on both limits absorbs the rounding of times held as float
            // seconds.
            EXPECT_GE(rest, 0.999f);
            EXPECT_LT(rest, 3.001f);
        }
    }
    // Without this the checks inside the loop could pass because he never rested.
    EXPECT_GT(rests, 5);
}

TEST(Yorl, EatsForTheThousandMillisecondsAfterAHit) {
    YorlState yorl;
    EXPECT_FALSE(yorlIsEating(yorl, 5000)) << "never hit";
    yorl.lastHitAt = 5000;
    // The span includes its start and excludes its end: a hit at 5000 shows until 5999 and is over
    // at 6000.
    EXPECT_TRUE(yorlIsEating(yorl, 5000));
    EXPECT_TRUE(yorlIsEating(yorl, 5999));
    EXPECT_FALSE(yorlIsEating(yorl, 6000));
}

class YorlOnScreen : public Screen {};

TEST_F(YorlOnScreen, KeepsHisPlaceAcrossAVisitToTheTitle) {
    // Starting the clock and the phase at 1000 makes the first frame, at 1016, an ordinary 16 ms
    // step; the last one, at 1992, is still within his first phase.
    game->world.clock.lastTick = 1000;
    game->world.yorl.phaseStartedAt = 1000;
    for (Uint64 t = 1016; t < 2000; t += 16) {
        playFrame(*game, t, eventSource());
    }
    const float x = game->world.yorl.x;
    const float dir = game->world.yorl.dir;
    leavePlayForTitle(*game);
    // The clock is rearmed at 60,000 before play is entered again, so the long visit must not show
    // up as walking.
    rearmPlayClock(*game, 60000);
    enterPlay(*game);
    EXPECT_EQ(game->world.yorl.x, x);
    EXPECT_EQ(game->world.yorl.dir, dir);
}
