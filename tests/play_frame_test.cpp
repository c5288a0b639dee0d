// One play frame: its step, the pause overlay, the resume step, and the ways out of play.
#include <gtest/gtest.h>

#include <iostream>
#include <algorithm>
#include <fstream>

#include "rules/save_format.h"
#include "screens/pause.h"
#include "screens/play_screen.h"
#include "storage/save_file.h"
#include "tests/captured_stream.h"
#include "tests/harness.h"

namespace {
// Where the overlay's buttons and MENU stand in a 960 by 540 window, from the layout itself.
const std::vector<PlayControl> kPauseButtons = [] {
    std::vector<PlayControl> controls;
    // The pause layout itself supplies the rectangles, so the presses below still land on their
    // buttons when the layout moves them.
    addPauseButtons(controls, layoutPause(960, 540));
    return controls;
}();
SDL_FPoint centre(const SDL_FRect& rect) { return SDL_FPoint{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}; }
// Reads kPauseButtons, so that list has to be defined above the constants built from this. The
// target must be one of the pause buttons, as the lookup's result is dereferenced unchecked.
SDL_FPoint centre(PlayTarget target) { return centre(findControl(kPauseButtons, {target})->button.rect); }
const float kResumeX = centre(PlayTarget::Resume).x, kResumeY = centre(PlayTarget::Resume).y;
const float kMainMenuX = centre(PlayTarget::MainMenu).x, kMainMenuY = centre(PlayTarget::MainMenu).y;
const float kQuitX = centre(PlayTarget::Quit).x, kQuitY = centre(PlayTarget::Quit).y;
// MENU belongs to the play screen's top row and not to the overlay, so its place comes from
// topRowRect at the same 960 px width.
const float kMenuX = centre(topRowRect(PlayTarget::Menu, 960.0f)).x, kMenuY = centre(topRowRect(PlayTarget::Menu, 960.0f)).y;
constexpr float kEmptyFieldX = 900.0f, kEmptyFieldY = 500.0f;
}  // namespace

// Plays single frames at ticks the test names. Input queued by pressAt, touchAt, key or quit waits
// in events until the next frame() call takes it, so a press comes before the frame it is meant
// for.
class PlayFrame : public Screen {
protected:
    PlayOutcome frame(Uint64 now) { return playFrame(*game, now, eventSource()); }

    // A world with every kind of stored moment, some of them "not set".
    void fillWorld() {
        // The stamps are laid out around tick 10000, which both callers set as lastTick first:
        // Yorl's lie in the past, the kids' next throws 1000 and 1500 ms ahead.
        game->world.yorl.phaseStartedAt = 9000;
        game->world.yorl.lastHitAt = 9500;
        game->world.yorl.restUntil = 12.0f;
        // The second kid's throw pose is 0, meaning not set; a resume that shifted every stamp
        // blindly would turn it into a real time.
        game->world.helpers = {Helper{11000, 9800}, Helper{11500, 0}};
        game->world.progress.helperCount = 2;
        Tomato flying;
        flying.start = Vec2{10.0f, 10.0f};
        flying.target = Vec2{900.0f, 100.0f};
        flying.flightSeconds = 1.0f;
        flying.missed = true;
        flying.frameStartedAt = 9990;
        // Copied before fadeStartedAt is set, so the flying tomato keeps 0 there and serves as the
        // unset case for fades.
        Tomato fading = flying;
        fading.phase = TomatoPhase::Fading;
        fading.fadeStartedAt = 9950;
        game->world.tomatoes = {flying, fading};
    }
};

// From 1000 to 1120 is 120 ms, cut to a step of 0.05 s. lastTick still takes the full 1120, so the
// lost 70 ms are not made up: the next step is 1150 - 1120 = 30 ms. Only the step is capped, as
// frameNow reads 1150.
TEST_F(PlayFrame, FrameStepIsCappedAtFiftyMilliseconds) {
    game->world.clock.lastTick = 1000;
    frame(1120);
    EXPECT_FLOAT_EQ(game->world.dt, 0.05f);
    EXPECT_EQ(game->world.clock.lastTick, 1120u);
    frame(1150);
    EXPECT_FLOAT_EQ(game->world.dt, 0.03f);
    EXPECT_EQ(game->world.frameNow, 1150u);
}

TEST_F(PlayFrame, MenuPausesAndTheWorldStandsStill) {
    game->world.clock.lastTick = 10000;
    fillWorld();
    // A hit one frame short of scoring: it would score in the next update.
    Tomato ripe;
    ripe.phase = TomatoPhase::Stuck;
    ripe.flightSeconds = 0.12f;
    ripe.progress = 1.0f;
    ripe.frameIndex = 104;
    ripe.frameStartedAt = 1;
    // Goes in behind the two tomatoes of fillWorld, hence index 2 in the checks below.
    game->world.tomatoes.push_back(ripe);
    // Both panels are open at the press so that the pause can be seen to close each of them.
    game->shop.open = true;
    game->savesPanelOpen = true;
    pressAt(kMenuX, kMenuY);
    EXPECT_EQ(frame(10010), PlayOutcome::KeepPlaying);
    ASSERT_TRUE(game->world.clock.paused);
    EXPECT_EQ(game->world.clock.pausedAtTick, 10010u);
    EXPECT_FALSE(game->shop.open);
    EXPECT_FALSE(game->savesPanelOpen);

    const float yorlX = game->world.yorl.x;
    const std::vector<Tomato> before = game->world.tomatoes;
    // Twenty frames, from 10020 to 19520. They run past 11000 and 11500, when the two kids would
    // have thrown, so a world that moved at all would show it.
    for (Uint64 t = 10020; t < 20000; t += 500) {
        pressAt(kEmptyFieldX, kEmptyFieldY);  // no throw while paused
        frame(t);
    }
    EXPECT_EQ(game->world.yorl.x, yorlX);
    // Neither the presses on the field nor the kids added a tomato. It is an ASSERT because the
    // lines below index into the list.
    ASSERT_EQ(game->world.tomatoes.size(), before.size());
    EXPECT_EQ(game->world.tomatoes[0].progress, before[0].progress);
    EXPECT_EQ(game->world.tomatoes[0].frameIndex, before[0].frameIndex);
    EXPECT_EQ(game->world.progress.points, 0) << "nothing scores while paused";
    EXPECT_EQ(game->world.tomatoes[2].frameIndex, 104);
    EXPECT_FALSE(std::filesystem::exists(getSavePath(game->saves))) << "nothing is saved by the update";
    // Still the old stamp: a throw by the first kid, due at 11000, would have set a new one.
    EXPECT_EQ(game->world.helpers[0].throwPoseUntil, 9800u);
    savePng("pause-overlay");
    // The overlay darkens the white field.
    const Rgba dimmed = pixel(300, 100);
    EXPECT_NEAR(dimmed.r, 77, 2);
    EXPECT_NEAR(dimmed.b, 86, 2);
    EXPECT_EQ(pixel(480, 140), (Rgba{255, 247, 250, 255})) << "panel";
}

TEST_F(PlayFrame, ResumeKeepsEveryStoredMomentAsFarAheadAsAtThePause) {
    game->world.clock.lastTick = 10000;
    fillWorld();
    pressAt(kMenuX, kMenuY);
    frame(10000);
    // Copied after the pausing frame, so whatever that frame itself changed is not mistaken for an
    // effect of the resume.
    const YorlState yorl = game->world.yorl;
    const std::vector<Helper> helpers = game->world.helpers;
    const std::vector<Tomato> tomatoes = game->world.tomatoes;
    frame(11000);
    pressAt(kResumeX, kResumeY);
    frame(13000);  // paused for 3000 ms
    EXPECT_FALSE(game->world.clock.paused);
    EXPECT_EQ(game->world.dt, 0.0f) << "the resume frame runs with a zero step";
    // The two clocks part here: lastTick follows the real tick, 13000, while play time stays 3000
    // ms behind it at 10000.
    EXPECT_EQ(game->world.clock.lastTick, 13000u);
    // The play clock stood still: "now" is where the pause began, and no stored moment moved.
    EXPECT_EQ(game->world.frameNow, 10000u);
    EXPECT_EQ(game->world.yorl.phaseStartedAt, yorl.phaseStartedAt);
    EXPECT_EQ(game->world.yorl.lastHitAt, yorl.lastHitAt);
    EXPECT_EQ(game->world.yorl.restUntil, yorl.restUntil);
    ASSERT_EQ(game->world.helpers.size(), 2u);
    EXPECT_EQ(game->world.helpers[1].throwPoseUntil, 0u) << "a stamp that was not set stays unset";
    ASSERT_EQ(game->world.tomatoes.size(), 2u);
    EXPECT_EQ(game->world.tomatoes[0].frameStartedAt, tomatoes[0].frameStartedAt);
    EXPECT_EQ(game->world.tomatoes[0].fadeStartedAt, 0u);
    EXPECT_EQ(game->world.tomatoes[1].fadeStartedAt, tomatoes[1].fadeStartedAt);
    EXPECT_EQ(game->world.tomatoes[0].progress, 0.0f) << "dt 0: nothing moved in the resume frame";

    // What was due a second after the pause began happens a second after the resume.
    frame(13990);
    // Real tick 13990 is play time 10990, 10 ms before the throw due at 11000; the frame at 14000
    // reaches it exactly.
    EXPECT_EQ(game->world.helpers[0].throwPoseUntil, helpers[0].throwPoseUntil)
        << "the first kid's throw is not due yet";
    frame(14000);
    EXPECT_EQ(game->world.helpers[0].throwPoseUntil, game->world.frameNow + kThrowPoseMs)
        << "due 1000 ms after the pause";
    EXPECT_EQ(game->world.frameNow, 11000u);
}

// Right and middle presses on RESUME leave the game paused. The touch is given as fractions of the
// window, hence the division by 960 and 540.
TEST_F(PlayFrame, OnlyALeftPressOrATouchWorksTheOverlay) {
    game->world.clock.lastTick = 1000;
    pressAt(kMenuX, kMenuY);
    frame(1000);
    pressAt(kResumeX, kResumeY, SDL_BUTTON_RIGHT);
    pressAt(kResumeX, kResumeY, SDL_BUTTON_MIDDLE);
    frame(1100);
    EXPECT_TRUE(game->world.clock.paused);
    touchAt(kResumeX / 960.0f, kResumeY / 540.0f);
    frame(1200);
    EXPECT_FALSE(game->world.clock.paused);
}

// Both keys arrive in one frame, and neither may leave play or pause it.
TEST_F(PlayFrame, ReturnAndSpaceDoNothingInPlay) {
    game->world.clock.lastTick = 1000;
    key(SDLK_RETURN);
    key(SDLK_SPACE);
    EXPECT_EQ(frame(1016), PlayOutcome::KeepPlaying);
    EXPECT_FALSE(game->world.clock.paused);
}

TEST_F(PlayFrame, MainMenuSavesAtOnceAndAgainWhenPlayIsLeft) {
    game->world.clock.lastTick = 1000;
    game->world.progress = counters(42, 0, 0);
    game->shop.scrollOffset = 80.0f;
    game->world.tomatoes.push_back(Tomato{});
    game->world.helpers = {Helper{5000, 0}};
    pressAt(kMenuX, kMenuY);
    frame(1000);
    pressAt(kMainMenuX, kMainMenuY);
    pressAt(kEmptyFieldX, kEmptyFieldY);  // left queued for the title screen
    EXPECT_EQ(frame(2000), PlayOutcome::ReturnToTitle);
    ASSERT_TRUE(std::filesystem::exists(getSavePath(game->saves)));
    // MAIN MENU ends the frame's event handling, so the second press is neither lost nor taken as
    // a throw.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(game->world.clock.paused) << "still paused during the visit to the title screen";
    EXPECT_EQ(game->shop.scrollOffset, 0.0f);

    // The first save is removed so that the file read below can only come from leavePlayForTitle.
    std::filesystem::remove(getSavePath(game->saves));
    leavePlayForTitle(*game);
    std::ifstream in(getSavePath(game->saves));
    // The points are the second word of the save, after its header.
    std::string header, points;
    in >> header >> points;
    EXPECT_EQ(points, "42");
    EXPECT_TRUE(game->world.helpers.empty());
    EXPECT_EQ(game->world.tomatoes.size(), 1u) << "thrown tomatoes stay";
}

// Play time stops at the pause press, tick 1000, through the whole title visit. Leaving empties
// the list of kids, so rearmPlayClock has to build it anew from helperCount, with first throws
// 1000 ms ahead and then 250 ms apart.
TEST_F(PlayFrame, ComingBackFromTheTitleResumesFromThePausePress) {
    game->world.clock.lastTick = 1000;
    game->world.yorl.phaseStartedAt = 900;
    game->world.progress.helperCount = 3;
    pressAt(kMenuX, kMenuY);
    frame(1000);
    pressAt(kMainMenuX, kMainMenuY);
    frame(1100);
    leavePlayForTitle(*game);
    rearmPlayClock(*game, 6000);  // PLAY pressed again five seconds after the pause
    EXPECT_FALSE(game->world.clock.paused);
    EXPECT_EQ(game->world.clock.lastTick, 6000u);
    // Five seconds at the title do not count: play time goes on from the pause press.
    const Uint64 now = playTimeAt(game->world.clock, 6000);
    EXPECT_EQ(now, 1000u);
    EXPECT_EQ(game->world.yorl.phaseStartedAt, 900u);
    ASSERT_EQ(game->world.helpers.size(), 3u);
    EXPECT_EQ(game->world.helpers[0].nextThrowAt, now + 1000u);
    EXPECT_EQ(game->world.helpers[1].nextThrowAt, now + 1250u);
    EXPECT_EQ(game->world.helpers[2].nextThrowAt, now + 1500u);
}

// With no pause to resume from, play time equals the real tick and Yorl's phase starts afresh at
// 4000, unlike the return from the title, which keeps his stamp. The next step is then measured
// from 4000: 3 ms.
TEST_F(PlayFrame, FirstEntryRestartsTheClockWithoutShifting) {
    game->world.yorl.lastHitAt = 0;
    rearmPlayClock(*game, 4000);
    EXPECT_EQ(game->world.clock.lastTick, 4000u);
    EXPECT_EQ(game->world.yorl.phaseStartedAt, 4000u);
    frame(4003);
    EXPECT_NEAR(game->world.dt, 0.003f, 1e-6f);
}

TEST_F(PlayFrame, QuitButtonAndWindowCloseFinishTheFrame) {
    game->world.clock.lastTick = 1000;
    pressAt(kMenuX, kMenuY);
    frame(1000);
    pressAt(kQuitX, kQuitY);
    pressAt(kResumeX, kResumeY);  // not taken: QUIT stops the frame's events
    EXPECT_EQ(frame(1100), PlayOutcome::Quit);
    EXPECT_TRUE(game->world.clock.paused);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_NE(pixel(480, 120), (Rgba{255, 255, 255, 255})) << "the frame was still drawn";

    // Drops the RESUME press left over from the first half, then unpauses directly so that the
    // field press below can throw.
    events.clear();
    game->world.clock.paused = false;
    quit();
    pressAt(kEmptyFieldX, kEmptyFieldY);  // a close request does not stop the frame's events
    EXPECT_EQ(frame(1200), PlayOutcome::Quit);
    // The tomato shows that the press queued behind the close request was still handled.
    EXPECT_EQ(game->world.tomatoes.size(), 1u);
}

TEST_F(PlayFrame, WhereFramesStopWhileHiddenTheWorldCatchesUpSavesThenSaysItsPoints) {
    // Ten kids at full speed, and twenty seconds from one frame to the next (a browser's hidden
    // tab), or a frame every 16 ms as a shown game has.
    const auto pointsBy = [&](bool catchUp, Uint64 frameEveryMs) {
        // A fresh world and the same seed for every run, so the totals differ only by how the
        // frames are spaced and whether the gap is caught up.
        game->world = World{};
        game->world.rng.seed(3);
        game->world.progress = counters(0, 10, 6);
        game->framesStopWhileHidden = catchUp;
        game->world.clock.lastTick = 1000;
        scheduleHelpers(game->world.helpers, 10, 1000);
        captureLines(std::cout);
        // Both spacings end on 21000: 1250 frames of 16 ms, or a single one of 20'000 ms. The runs
        // therefore cover the same twenty seconds.
        for (Uint64 now = 1000 + frameEveryMs; now <= 21'000; now += frameEveryMs) {
            frame(now);
        }
        const std::string out = capturedLines(std::cout);
        const int points = game->world.progress.points;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), points) << "a line for every point";
        return points;
    };
    const int shown = pointsBy(false, 16);
    EXPECT_GT(shown, 200);
    EXPECT_LE(pointsBy(false, 20'000), 10) << "a desktop's gap is a slow frame: each kid throws once";
    // This run has to come last, since the save is compared with the progress it leaves in the
    // world.
    EXPECT_EQ(pointsBy(true, 20'000), shown) << "caught up, the hidden tab earned what a shown game earns";
    EXPECT_EQ(savedFile(), formatSave(game->world.progress)) << "and saved it";
}
