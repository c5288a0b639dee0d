// The play screen asks SDL for its frames at the display's rate: a display's period after the
// last frame began, or the work and the rest after it where those take longer; in step with the
// display where the renderer waits for it; 60 a second where the display says 0 Hz. Read back
// from the rate SDL is asked for, as SDL's loop reads it.
#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <cstdlib>

#include "app/frame_pacing.h"

namespace {

double askedRate() { return std::atof(SDL_GetHint(SDL_HINT_MAIN_CALLBACK_RATE)); }

}  // namespace

TEST(FramePacing, ThePlayScreenAsksForFramesAtTheDisplaysRate) {
    const struct Case {
        float displayHz;
        Uint64 workMs;
        bool vsync;
        double framesPerSecond;  // what SDL is asked for
    } cases[] = {
        {60.0f, 2, false, 60.0},        // light work: the display's rate
        {144.0f, 2, false, 100.0},      // the rest after the work comes first: 10 ms
        {144.0f, 0, false, 125.0},      // never sooner than the rest after the work
        {240.0f, 0, false, 125.0},
        {0.0f, 2, false, 60.0},         // a display that does not say: 60
        {60.0f, 12, false, 50.0},       // heavy work: the work and the rest, 20 ms
        {60.0f, 2, true, 100.0},        // vsync: the present waits for the display
        {0.0f, 12, true, 50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.displayHz << " Hz, " << c.workMs << " ms of work, vsync " << c.vsync);
        PlayPacing pacing;
        const Uint64 started = SDL_MS_TO_NS(1000);
        pacePlayFrame(pacing, started, started + SDL_MS_TO_NS(c.workMs), true, 8, displayPeriodNs(c.displayHz),
                      c.vsync, false);
        EXPECT_NEAR(askedRate(), c.framesPerSecond, 0.01);
    }
}

// Unseen (a hidden window), the world steps at the pace the drawn frames had.
TEST(FramePacing, AHiddenGameKeepsThePaceItHadWhenSeen) {
    PlayPacing pacing;
    const Uint64 period = displayPeriodNs(60.0f);
    Uint64 at = SDL_MS_TO_NS(1000);
    for (int i = 0; i < 20; ++i, at += period) {
        pacePlayFrame(pacing, at, at + SDL_MS_TO_NS(1), true, 8, period, false, false);
    }
    pacePlayFrame(pacing, at, at + SDL_MS_TO_NS(1), false, 8, period, false, false);
    EXPECT_NEAR(askedRate(), 60.0, 0.1);
}

// On the desktop the frame waits for the next itself, in one sleep, and SDL starts that one at
// once.
TEST(FramePacing, WaitingHereTheNextFrameIsDueOnReturn) {
    PlayPacing pacing;
    const Uint64 started = SDL_GetTicksNS();
    const Uint64 period = displayPeriodNs(60.0f);
    pacePlayFrame(pacing, started, started, true, 8, period, false, true);
    EXPECT_GE(SDL_GetTicksNS(), started + period);
    EXPECT_GE(askedRate(), 10000.0) << "SDL finds the next frame due at once";
}
