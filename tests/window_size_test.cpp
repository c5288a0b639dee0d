// The size the window opens at on displays the system scales.
#include <gtest/gtest.h>

#include <cmath>

#include "app/ui_scale.h"
#include "app/window_size.h"

TEST(WindowSize, OpensAtTheDisplaysScaleWithinTheDesktop) {
    struct Case {
        float scale;
        int usableW;
        int usableH;
        WindowSize expected;
    };
    const Case cases[] = {
        {1.0f, 1920, 1040, {960, 540}},  {1.5f, 2560, 1400, {1440, 810}},  // Windows at 150 %
        {1.25f, 0, 0, {1200, 675}},                                        // no usable area reported: the scale alone
        {2.0f, 1920, 1040, {1664, 936}},  // 200 % on a 1080p desktop: held to 90 % of its height
        {1.5f, 1280, 680, {1088, 612}},   // a small laptop at 150 %
        {1.0f, 800, 560, {960, 540}},     // smaller than the game: never below what it is laid out for
        {0.0f, 1920, 1040, {960, 540}},   // no scale reported
        {NAN, 1920, 1040, {960, 540}},   {0.75f, 1920, 1040, {960, 540}},  // scaled down: the game stays readable
    };
    for (const Case& c : cases) {
        EXPECT_EQ(openingWindowSize(c.scale, c.usableW, c.usableH), c.expected)
            << "scale " << c.scale << " on " << c.usableW << " by " << c.usableH;
    }
}

TEST(WindowSize, DrawnAtTheDisplaysScaleUnlessTheLeastLayoutWouldNotFit) {
    struct Case {
        float displayScale;
        int pixelW, pixelH;
        float expected;
    };
    const Case cases[] = {
        {1.0f, 960, 540, 1.0f},
        {2.0f, 1920, 1080, 2.0f},
        {1.5f, 1161, 750, 1.5f},             // at least the least layout
        {2.0f, 1386, 780, 1.56f},            // a phone on its side: 693 by 390
        {3.0f, 1170, 657, 657.0f / 500.0f},  // upright, at 3 pixels a point
        {0.0f, 960, 540, 1.0f},
        {2.0f, 0, 0, 2.0f},  // no scale; minimised
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(drawScaleFor(c.displayScale, c.pixelW, c.pixelH, 774, 500), c.expected)
            << c.displayScale << " at " << c.pixelW << " by " << c.pixelH;
    }
}

TEST(WindowSize, TheLeastSizeIsTheLeastLayoutAtTheScaleAndFitsTheDesktop) {
    struct Case {
        float units;  // window units per layout unit
        int usableW, usableH;
        WindowSize expected;
    };
    const Case cases[] = {
        {1.0f, 1920, 1040, {774, 500}},  {1.5f, 2560, 1400, {1161, 750}}, {2.0f, 3840, 2120, {1548, 1000}},
        {2.0f, 1920, 1040, {1548, 936}},  // a 1080p laptop at 200 %: held to 90 % of its height
        {1.0f, 0, 0, {774, 500}},        {0.0f, 1920, 1040, {774, 500}},  // nothing known
        {1.0f, 960, 540, {774, 500}},    {2.0f, 960, 540, {864, 500}},    // a desktop smaller than the least layout
    };
    for (const Case& c : cases) {
        EXPECT_EQ(minimumWindowSize(c.units, c.usableW, c.usableH, 774, 500), c.expected)
            << c.units << " on " << c.usableW << " by " << c.usableH;
    }
}

TEST(WindowSize, EachUiSizeDrawsLargerWhereTheLeastLayoutStillFits) {
    struct Case {
        UiSize size;
        float displayScale;
        int pixelW, pixelH;
        float expected;
    };
    const Case cases[] = {
        {UiSize::Normal, 1.0f, 1920, 1080, 1.0f},
        {UiSize::Normal, 2.0f, 1920, 1080, 2.0f},
        {UiSize::Large, 1.0f, 1920, 1080, 1.5f},
        {UiSize::Large, 2.0f, 3840, 2160, 3.0f},
        {UiSize::Large, 1.0f, 1000, 600, 600.0f / 501},  // held to what fits: 835 by 501 units
        {UiSize::Large, 1.0f, 774, 500, 1.0f},          // the least window: the normal size
        {UiSize::Fit, 1.0f, 1920, 1080, 2.0f},          // 960 by 540 units
        {UiSize::Fit, 1.0f, 2560, 1080, 2.0f},          // a wide screen: the height decides
        {UiSize::Fit, 1.0f, 1920, 1200, 2.0f},
        {UiSize::Fit, 1.0f, 1280, 1024, 1280.0f / 960}, // a square one: the width
        {UiSize::Fit, 2.0f, 1920, 1080, 2.0f},          // a 200 % display's 960 by 540: as normal
        {UiSize::Fit, 1.0f, 800, 520, 1.0f},            // smaller than 960 by 540: never below normal
        {UiSize::Fit, 3.0f, 1170, 657, 657.0f / 500},   // a phone upright: the least layout's
        {UiSize::Large, 1.0f, 0, 0, 1.0f},              // minimised
        {UiSize::Fit, 1.0f, 0, 0, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(uiScaleFor(c.size, c.displayScale, c.pixelW, c.pixelH, 774, 500), c.expected)
            << uiSizeName(c.size).word << " at " << c.displayScale << " in " << c.pixelW << " by " << c.pixelH;
    }
}
