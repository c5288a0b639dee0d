// Yorl's hit figure, on the box a 960 by 540 window gives with Yorl at x = 100.
#include <gtest/gtest.h>

#include <cmath>

#include "rules/hit_test.h"

namespace {
constexpr float kX = 100.0f, kY = 137.0f, kW = 672.0f, kH = 378.0f;
float fx(float f) { return kX + f * kW; }
float fy(float f) { return kY + f * kH; }
}  // namespace

TEST(HitTest, FigureOnTheWorkedExampleBox) {
    const float headX = fx(0.5f), headY = fy(0.23f), headR = 0.045f * kW;
    const float limb = 0.012f * kW;
    // A point exactly `limb` from the left arm's segment, off its middle along the normal.
    const float ax = fx(0.43f), ay = fy(0.43f), bx = fx(0.34f), by = fy(0.57f);
    const float len = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
    const float nx = -(by - ay) / len, ny = (bx - ax) / len;
    struct Case {
        const char* what;
        float x, y;
        bool hit;
    };
    const Case cases[] = {
        {"head centre", headX, headY, true},
        {"just inside the top of the head", headX, headY - headR + 0.01f, true},
        {"just above the head", headX, headY - headR - 0.5f, false},
        {"body's left edge", 385.6f, 340.0f, true},
        {"body's top-right corner", fx(0.575f), fy(0.39f), true},
        {"body's bottom edge", fx(0.5f), fy(0.68f), true},
        {"box centre", fx(0.5f), fy(0.5f), true},
        {"helpers' aim point", fx(0.5f), fy(0.52f), true},
        {"neck", fx(0.5f), fy(0.35f), false},
        {"point above the head", fx(0.5f), fy(0.1f), false},
        {"top-left corner", kX, kY, false},
        {"bottom-right corner", kX + kW, kY + kH, false},
        {"left arm's end", 328.48f, 352.46f, true},
        {"beyond the left arm's end", 328.48f - limb - 1.0f, 352.46f, false},
        {"left foot", 368.8f, 480.98f, true},
        {"right foot", fx(0.60f), fy(0.91f), true},
        {"right arm's middle", fx(0.615f), fy(0.50f), true},
        {"right arm's end", fx(0.66f), fy(0.57f), true},
        {"beyond the right arm's end", fx(0.66f) + limb + 1.0f, fy(0.57f), false},
        {"right leg's middle", fx(0.575f), fy(0.795f), true},
        {"left leg's middle", fx(0.425f), fy(0.795f), true},
        {"between the legs", fx(0.5f), fy(0.85f), false},
        {"below the feet", fx(0.40f), fy(0.91f) + limb + 1.0f, false},
        {"beside the left arm, well off", (ax + bx) / 2 + nx * (limb + 2.0f), (ay + by) / 2 + ny * (limb + 2.0f),
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hitYorl(c.x, c.y, kX, kY, kW, kH), c.hit) << c.what << " (" << c.x << ", " << c.y << ")";
    }
}

TEST(HitTest, BoundariesCountAsHits) {
    // A box whose fractions come out exact in single precision: head centre (500, 230),
    // radius 45; body 425..575 x 390..680; limb radius 12.
    const float w = 1000.0f, h = 1000.0f;
    struct Case {
        float x, y;
        bool hit;
    };
    const Case cases[] = {
        {500.0f, 185.0f, true}, {500.0f, 184.99f, false},  // head circle
        {545.0f, 230.0f, true},                            // its right edge
        {425.0f, 500.0f, true}, {424.99f, 500.0f, false},  // body's left edge
        {575.0f, 680.0f, true}, {500.0f, 680.01f, false},  // body's bottom-right corner
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hitYorl(c.x, c.y, 0.0f, 0.0f, w, h), c.hit) << c.x << ", " << c.y;
    }
}

TEST(HitTest, SegmentDistanceIncludesItsBoundary) {
    EXPECT_TRUE(pointNearSegment(5.0f, 3.0f, 0.0f, 0.0f, 10.0f, 0.0f, 3.0f));  // exactly r above
    EXPECT_FALSE(pointNearSegment(5.0f, 3.01f, 0.0f, 0.0f, 10.0f, 0.0f, 3.0f));
    EXPECT_TRUE(pointNearSegment(13.0f, 0.0f, 0.0f, 0.0f, 10.0f, 0.0f, 3.0f));   // past B, at r
    EXPECT_FALSE(pointNearSegment(-3.5f, 0.0f, 0.0f, 0.0f, 10.0f, 0.0f, 3.0f));  // before A
    // A segment shorter than 0.01 counts as its first point.
    EXPECT_TRUE(pointNearSegment(2.0f, 0.0f, 0.0f, 0.0f, 0.005f, 0.0f, 2.0f));
    EXPECT_FALSE(pointNearSegment(0.0f, 2.1f, 0.0f, 0.0f, 0.005f, 0.0f, 2.0f));
}
