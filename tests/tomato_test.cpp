// Throwing, flight, riding on Yorl, the animation clock and scoring.
#include <gtest/gtest.h>

#include <iostream>
#include <climits>
#include <fstream>

#include "screens/play_screen.h"
#include "rules/tomato.h"
#include "storage/save_file.h"
#include "tests/captured_stream.h"
#include "tests/harness.h"

namespace {

// Yorl's box in a 960 by 540 window with him at x = 100.
const SDL_FRect kBox{100.0f, 137.0f, 672.0f, 378.0f};
// Where throws start in a 960 by 540 window: 0.06 of the width and 0.78 of the height.
const Vec2 kOrigin{57.6f, 421.2f};
// The exact centre of kBox: 100 + 672 / 2 = 436 and 137 + 378 / 2 = 326.
const Vec2 kOnBody{436.0f, 326.0f};

// Returns the second word of the save file as text, skipping the header word before it. If there
// is no file, both reads fail and the result is empty, which equals no total.
std::string savedPoints(const SaveStore& saves) {
    std::ifstream in(getSavePath(saves));
    std::string header, points;
    in >> header >> points;
    return points;
}

}  // namespace

TEST(Throwing, FlightTimeFollowsTheDistanceWithAFloor) {
    std::vector<Tomato> tomatoes;
    throwTomato(tomatoes, kOrigin, kOrigin, 1000, kBox);
    throwTomato(tomatoes, Vec2{0.0f, 0.0f}, Vec2{900.0f, 0.0f}, 1000, kBox);
    throwTomato(tomatoes, Vec2{0.0f, 0.0f}, Vec2{50.0f, 0.0f}, 1000, kBox);
    // 900 pixels take one second. At that speed 50 pixels would take 0.056 s and no distance none
    // at all, so both get the floor of 0.12 s instead, which also keeps a flight from lasting zero
    // seconds.
    EXPECT_FLOAT_EQ(tomatoes[0].flightSeconds, 0.12f);
    EXPECT_FLOAT_EQ(tomatoes[1].flightSeconds, 1.0f);
    EXPECT_FLOAT_EQ(tomatoes[2].flightSeconds, 0.12f);
    EXPECT_EQ(tomatoes[0].frameStartedAt, 1000u);
    // Judged at the throw itself, before any update: the origin at x = 57.6 is left of the box,
    // which begins at 100.
    EXPECT_TRUE(tomatoes[0].missed);
}

namespace {
// One update, and the lines the play screen prints for its points.
std::string updateAndSay(std::vector<Tomato>& tomatoes, const TomatoWorld& world, int& points, Uint64& lastHitAt) {
    // Copied first, because updateTomatoes raises points through its reference, while the lines
    // have to count up from the old total.
    const int before = points;
    std::string said;
    for (const std::string& line : pointLines(before, updateTomatoes(tomatoes, world, points, lastHitAt))) {
        said += line + "\n";
    }
    return said;
}
}  // namespace

TEST(Throwing, AHitIsJudgedOnceAndRidesOnYorlWhereverHeWalks) {
    std::vector<Tomato> tomatoes;
    throwTomato(tomatoes, kOrigin, kOnBody, 1000, kBox);
    ASSERT_FALSE(tomatoes[0].missed);
    // The offset is kept relative to the box, and the target is the box's centre, so it is 0 both
    // ways.
    EXPECT_FLOAT_EQ(tomatoes[0].stickOffset.x, 0.0f);
    EXPECT_FLOAT_EQ(tomatoes[0].stickOffset.y, 0.0f);

    // Yorl walks 300 pixels to the right while the tomato flies.
    const std::vector<int> none;
    SDL_FRect moved = kBox;
    moved.x += 300.0f;
    int points = 0;
    Uint64 lastHitAt = 0;
    std::string said = updateAndSay(tomatoes, TomatoWorld{1500, 0.05f, moved, none}, points, lastHitAt);
    // The clock stays at 1600 while the flight goes on, since a flight advances by the 0.05 s
    // handed in. The distance is about 390 pixels, or 0.43 s, so it lands in the ninth update. The
    // check for an empty list comes first, so tomatoes[0] is never read from one.
    while (!tomatoes.empty() && !tomatoLanded(tomatoes[0])) {
        said += updateAndSay(tomatoes, TomatoWorld{1600, 0.05f, moved, none}, points, lastHitAt);
    }
    EXPECT_EQ(said, "Tomato Points: 1\n");
    ASSERT_EQ(tomatoes.size(), 1u);
    EXPECT_EQ(tomatoes[0].phase, TomatoPhase::Fading) << "stuck, and scored at once";
    EXPECT_FLOAT_EQ(tomatoes[0].pos.x, kOnBody.x + 300.0f) << "stuck at its offset on the moved box";
    EXPECT_EQ(points, 1) << "an empty animation scores on landing";
    // The time of the update in which it landed, not the 1500 of the first one.
    EXPECT_EQ(lastHitAt, 1600u);
}

TEST(Throwing, AMissLandsOnItsTargetEvenIfYorlWalksUnderIt) {
    std::vector<Tomato> tomatoes;
    throwTomato(tomatoes, kOrigin, Vec2{900.0f, 300.0f}, 1000, kBox);
    ASSERT_TRUE(tomatoes[0].missed);
    SDL_FRect moved = kBox;
    moved.x = 450.0f;  // now his body is under the target
    const std::vector<int> none;
    int points = 0;
    Uint64 lastHitAt = 0;
    // 40 updates of 0.05 s are two seconds, well over the flight of about 0.95 s, so the tomato
    // has surely landed when it is checked.
    for (int i = 0; i < 40; ++i) {
        updateTomatoes(tomatoes, TomatoWorld{1000u + 50u * static_cast<Uint64>(i), 0.05f, moved, none}, points,
                       lastHitAt);
    }
    EXPECT_EQ(tomatoes[0].phase, TomatoPhase::Missed);
    EXPECT_FLOAT_EQ(tomatoes[0].pos.x, 900.0f);
    EXPECT_FLOAT_EQ(tomatoes[0].pos.y, 300.0f);
    EXPECT_EQ(points, 0);
}

class RealAnimation : public Screen {};

TEST_F(RealAnimation, AHitScoresAtFrame105AfterSixPointSevenSeconds) {
    const SpriteSet& sprites = sharedSprites();
    ASSERT_EQ(sprites.splatFrames.size(), 119u);
    EXPECT_EQ(scoringFrame(sprites.splatFrames.size()), 105);
    std::vector<Tomato> tomatoes;
    throwTomato(tomatoes, kOrigin, kOnBody, 10000, kBox);
    int points = 0;
    Uint64 lastHitAt = 0;
    Uint64 scoredAt = 0;
    captureLines(std::cout);
    // Steps of 10 ms, with the same 0.01 s given to the flight. The flight ends after about 0.43
    // s, so it is the animation that decides when the point comes: at 16700, 6.7 s after the throw
    // at 10000. The end at 20000 makes a tomato that never scores fail on scoredAt.
    for (Uint64 now = 10010; now <= 20000 && scoredAt == 0; now += 10) {
        updateTomatoes(tomatoes, TomatoWorld{now, 0.01f, kBox, sprites.splatDelaysMs}, points, lastHitAt);
        if (points == 1) {
            scoredAt = now;
            EXPECT_EQ(tomatoes[0].frameIndex, 105);
            EXPECT_EQ(tomatoes[0].phase, TomatoPhase::Fading);
        }
    }
    capturedLines(std::cout);
    EXPECT_EQ(scoredAt, 16700u);
    EXPECT_EQ(lastHitAt, 16700u);
}

TEST(Scoring, TheAnimationClockAdvancesOneFramePerUpdateAndStopsAtTheEnd) {
    const std::vector<int> frames = {100, 100, 100};
    std::vector<Tomato> tomatoes;
    throwTomato(tomatoes, kOrigin, Vec2{900.0f, 50.0f}, 0, kBox);  // a miss
    int points = 0;
    Uint64 lastHitAt = 0;
    // Three frames need three updates, however late the first one is: this one moves to frame 1,
    // and the updates at 1100 and 1200 bring the animation to its end.
    updateTomatoes(tomatoes, TomatoWorld{1000, 0.05f, kBox, frames}, points, lastHitAt);
    EXPECT_EQ(tomatoes[0].frameIndex, 1) << "late by 900 ms, still one frame per update";
    updateTomatoes(tomatoes, TomatoWorld{1100, 0.05f, kBox, frames}, points, lastHitAt);
    updateTomatoes(tomatoes, TomatoWorld{1200, 0.05f, kBox, frames}, points, lastHitAt);
    EXPECT_TRUE(tomatoAnimationEnded(tomatoes[0], frames.size()));
    updateTomatoes(tomatoes, TomatoWorld{5000, 0.05f, kBox, frames}, points, lastHitAt);
    EXPECT_TRUE(tomatoAnimationEnded(tomatoes[0], frames.size())) << "an ended animation stays ended";
    EXPECT_NE(tomatoes[0].phase, TomatoPhase::Fading) << "misses never fade or score";
    EXPECT_EQ(points, 0);
}

TEST(Scoring, TwoHitsInOneFrameGiveTwoPointsAndTwoLines) {
    std::vector<Tomato> tomatoes;
    throwTomato(tomatoes, kOrigin, kOnBody, 0, kBox);
    throwTomato(tomatoes, kOrigin, Vec2{kOnBody.x + 10.0f, kOnBody.y}, 0, kBox);
    const std::vector<int> none;
    int points = 5;
    Uint64 lastHitAt = 0;
    // Half a second covers both flights, about 0.43 s and 0.44 s, so both land in this one update.
    // Each hit gets its own line with its own running total, not one line with the sum.
    EXPECT_EQ(updateAndSay(tomatoes, TomatoWorld{1000, 0.5f, kBox, none}, points, lastHitAt),
              "Tomato Points: 6\nTomato Points: 7\n");
    EXPECT_EQ(points, 7);
}

TEST(Scoring, PointsStopAtTheLargestIntInsteadOfWrapping) {
    std::vector<Tomato> tomatoes;
    throwTomato(tomatoes, kOrigin, kOnBody, 0, kBox);
    const std::vector<int> none;
    // One more would overflow the int, which is undefined in C++. The hit is still reported, with
    // the total unchanged.
    int points = INT_MAX;
    Uint64 lastHitAt = 0;
    EXPECT_EQ(updateAndSay(tomatoes, TomatoWorld{1000, 0.5f, kBox, none}, points, lastHitAt),
              "Tomato Points: 2147483647\n");
    EXPECT_EQ(points, INT_MAX);
}

TEST(Scoring, HitsAreDroppedOnceTheirFadeHasEndedAndMissesStay) {
    std::vector<Tomato> tomatoes;
    throwTomato(tomatoes, kOrigin, kOnBody, 0, kBox);
    throwTomato(tomatoes, kOrigin, Vec2{900.0f, 50.0f}, 0, kBox);
    const std::vector<int> none;
    int points = 0;
    Uint64 lastHitAt = 0;
    captureLines(std::cout);
    updateTomatoes(tomatoes, TomatoWorld{1000, 1.0f, kBox, none}, points, lastHitAt);
    capturedLines(std::cout);
    // The flights get no more time, only the clock moves on. The hit landed at 1000, so at 2000
    // its fade is exactly one second old and it is still in the list; one millisecond later it is
    // dropped.
    updateTomatoes(tomatoes, TomatoWorld{2000, 0.0f, kBox, none}, points, lastHitAt);
    EXPECT_EQ(tomatoes.size(), 2u) << "at exactly one second the fade has just ended";
    updateTomatoes(tomatoes, TomatoWorld{2001, 0.0f, kBox, none}, points, lastHitAt);
    ASSERT_EQ(tomatoes.size(), 1u);
    EXPECT_TRUE(tomatoes[0].missed);
}

class PlayClicks : public Screen {
protected:
    PlayOutcome frame(Uint64 now) { return playFrame(*game, now, eventSource()); }
};

TEST_F(PlayClicks, LeftClicksAndTouchesAnywhereThrowRightClicksNever) {
    // Sets the last tick by hand, so that the first frame at 1016 is a 16 ms step.
    game->world.clock.lastTick = 1000;
    pressAt(60.0f, 20.0f);  // on the HUD text, which is not a button
    pressAt(500.0f, 300.0f, SDL_BUTTON_RIGHT);
    // Touches come as fractions of the window: 0.5 of 960 by 540 is (480, 270).
    touchAt(0.5f, 0.5f);
    frame(1016);
    ASSERT_EQ(game->world.tomatoes.size(), 2u);
    EXPECT_FLOAT_EQ(game->world.tomatoes[0].target.x, 60.0f);
    EXPECT_FLOAT_EQ(game->world.tomatoes[1].target.x, 480.0f);
    EXPECT_FLOAT_EQ(game->world.tomatoes[1].target.y, 270.0f);
    EXPECT_FLOAT_EQ(game->world.tomatoes[0].start.x, 57.6f);
    EXPECT_FLOAT_EQ(game->world.tomatoes[0].start.y, 421.2f);
}

TEST_F(PlayClicks, AScoringFrameSavesTheNewTotal) {
    game->sprites.splatFrames.clear();  // scores on landing
    game->sprites.splatDelaysMs.clear();
    game->world.clock.lastTick = 1000;
    game->world.yorl.phaseStartedAt = 1000;
    // The middle of Yorl's body, half his width of 672 from his left edge, taken from where he
    // stands now.
    const float bodyX = game->world.yorl.x + 0.5f * 672.0f;
    pressAt(bodyX, 330.0f);
    pressAt(bodyX + 20.0f, 330.0f);
    captureLines(std::cout);
    for (Uint64 t = 1016; t < 2000; t += 16) {  // a flight of about 0.43 s
        frame(t);
    }
    EXPECT_EQ(capturedLines(std::cout), "Tomato Points: 1\nTomato Points: 2\n");
    // The file holds the total after the second hit, so the save is made again as the points grow
    // and not just once.
    EXPECT_EQ(savedPoints(game->saves), "2");
    EXPECT_EQ(game->world.progress.points, 2);
}

TEST(Settling, OnlyMissesThatLandedAndFinishedTheirAnimationSettleInDrawingOrder) {
    const std::vector<int> frames = {100, 100};
    std::vector<Tomato> tomatoes;
    throwTomato(tomatoes, kOrigin, Vec2{900.0f, 50.0f}, 0, kBox);     // a miss, far
    throwTomato(tomatoes, kOrigin, kOnBody, 0, kBox);                 // a hit
    throwTomato(tomatoes, kOrigin, Vec2{100.0f, 400.0f}, 150, kBox);  // a miss, near, thrown later
    std::vector<Vec2> settled;
    int points = 0;
    Uint64 lastHitAt = 0;
    captureLines(std::cout);
    // The steps of 16 have to reach 400 exactly for the check inside, and 25 * 16 does. By then
    // the near miss has landed, after 0.12 s, and its two frames have run out, but the far one is
    // still in the air until about 1.02 s.
    for (Uint64 now = 16; now <= 3000; now += 16) {
        updateTomatoes(tomatoes, TomatoWorld{now, 0.016f, kBox, frames}, points, lastHitAt);
        settleMisses(tomatoes, frames.size(), settled);
        if (now == 400) {
            EXPECT_TRUE(settled.empty()) << "the near miss is done, but waits for the far one thrown before it";
        }
    }
    capturedLines(std::cout);
    // Just the two misses: the hit between them in the list leaves no mark here, as it fades
    // instead of settling.
    ASSERT_EQ(settled.size(), 2u);
    EXPECT_FLOAT_EQ(settled[0].x, 900.0f) << "thrown first, drawn first";
    EXPECT_FLOAT_EQ(settled[1].x, 100.0f);
    EXPECT_TRUE(tomatoes.empty()) << "the hit scored and faded; the misses left the list";
}
