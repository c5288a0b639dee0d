// The splash's fit into the window and its fade.
#include <gtest/gtest.h>

#include "screens/splash.h"

TEST(Splash, FillsTheWindowInOneDirection) {
    struct Case {
        int w, h;
        SDL_FRect expected;
    };
    // The smaller of the two scales wins and the rest is split evenly. At 1000 x 540 the scales
    // are 0.52 and 0.5, so the picture is 960 wide with (1000 - 960) / 2 = 20 on each side; at 960
    // x 1000 it is 540 high with 230 above and below.
    const Case cases[] = {
        {960, 540, {0.0f, 0.0f, 960.0f, 540.0f}},
        {1000, 540, {20.0f, 0.0f, 960.0f, 540.0f}},
        {960, 1000, {0.0f, 230.0f, 960.0f, 540.0f}},
        {1920, 1080, {0.0f, 0.0f, 1920.0f, 1080.0f}},
    };
    for (const Case& c : cases) {
        const SDL_FRect r = splashRect(1920.0f, 1080.0f, c.w, c.h);
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.w, c.expected.w) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.h, c.expected.h) << c.w << "x" << c.h;
    }
    // A picture without size is drawn at scale 1.
    const SDL_FRect empty = splashRect(0.0f, 0.0f, 960, 540);
    // Still centred: (960 - 0) / 2.
    EXPECT_FLOAT_EQ(empty.x, 480.0f);
    EXPECT_FLOAT_EQ(empty.w, 0.0f);
}

TEST(Splash, OpaqueForTwoSecondsThenASmoothFade) {
    EXPECT_EQ(splashOpacity(0), 255);
    EXPECT_EQ(splashOpacity(2000), 255);
    // Halfway through the fade, which lasts from 2000 to 3000 ms: 255 / 2 = 127.5, rounded down.
    EXPECT_EQ(splashOpacity(2500), 127);
    EXPECT_EQ(splashOpacity(3000), 0);
    EXPECT_EQ(splashOpacity(4000), 0);
    int previous = 255;
    for (Uint64 ms = 2000; ms <= 3000; ms += 50) {
        EXPECT_LE(splashOpacity(ms), previous) << ms;
        previous = splashOpacity(ms);
    }
}
