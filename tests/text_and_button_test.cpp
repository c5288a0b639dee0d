// Cached text drawing and buttons, checked on the software renderer's pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/harness.h"
#include "drawing/button.h"

namespace {
constexpr SDL_Color kInk{75, 35, 55, 255};
}  // namespace

class TextAndButtons : public Screen {
protected:
    void SetUp() override {
        // The base set-up goes first, since clearing and drawing rely on what it prepares. Every
        // test then starts on plain white.
        Screen::SetUp();
        clearTo(255, 255, 255);
    }
    TextCache& cache() { return game->draw.textCache; }
    void clearTo(Uint8 r, Uint8 g, Uint8 b) {
        SDL_SetRenderDrawColor(testRenderer(), r, g, b, 255);
        SDL_RenderClear(testRenderer());
    }
    bool anyPixelIs(int x0, int y0, int x1, int y1, Rgba colour) {
        // x1 and y1 are not included. The match is exact, so for text it needs a pixel that the
        // ink covers fully, not a blended one at a letter's edge.
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (pixel(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }
    // The first row, from `top` down, in which some pixel of the strip differs from `background`.
    int firstInkRow(int x0, int x1, int top, int bottom, Rgba background) {
        for (int y = top; y < bottom; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (pixel(x, y) != background) {
                    return y;
                }
            }
        }
        // No row differs from the background, so callers must check for -1 before using the result
        // in sums.
        return -1;
    }
};

TEST_F(TextAndButtons, LabelIsInsetAndCentredForOneLine) {
    // Where the ink of "PLAY" starts below the top of its texture, measured on its own.
    drawText(game->draw, 100.0f, 0.0f, "PLAY", kInk);
    // The text was drawn at y = 0, so the row found is the offset itself.
    const int inkOffset = firstInkRow(100, 160, 0, 40, Rgba{255, 255, 255, 255});
    ASSERT_GE(inkOffset, 0);

    clearTo(255, 255, 255);
    drawButton(game->draw, Button{SDL_FRect{50.0f, 100.0f, 280.0f, 44.0f}, "PLAY"}, true);
    // The strip starts at row 101 and stops before 143 to keep clear of the button's outline,
    // which would otherwise be taken for ink.
    const int labelInk = firstInkRow(60, 120, 101, 143, Rgba{255, 224, 235, 255});
    // 111 is 11 below the button's top at 100. The same margin at the bottom leaves 44 - 22 = 22
    // for the line of text.
    EXPECT_EQ(labelInk, 111 + inkOffset) << "label texture top at y = 111";
    savePng("button-enabled");
}

TEST_F(TextAndButtons, EnabledAndDisabledLooks) {
    struct Case {
        bool enabled;
        Rgba fill, text;
    };
    const Case cases[] = {{true, {255, 224, 235, 255}, {75, 35, 55, 255}},
                          {false, {225, 225, 230, 255}, {130, 130, 135, 255}}};
    for (const Case& c : cases) {
        clearTo(255, 255, 255);
        drawButton(game->draw, Button{SDL_FRect{100.0f, 100.0f, 200.0f, 44.0f}, "HIRE KID - 25"}, c.enabled);
        // A spot near the top right corner, inside the outline and beyond the end of the label, so
        // only the fill can be there.
        EXPECT_EQ(pixel(290, 105), c.fill) << "fill, enabled " << c.enabled;
        EXPECT_EQ(pixel(100, 120), (Rgba{240, 125, 155, 255})) << "left outline";
        EXPECT_EQ(pixel(200, 100), (Rgba{240, 125, 155, 255})) << "top outline";
        // The last pixel that belongs to the button: 100 + 200 - 1 across and 100 + 44 - 1 down.
        EXPECT_EQ(pixel(299, 143), (Rgba{240, 125, 155, 255})) << "bottom-right outline";
        EXPECT_TRUE(anyPixelIs(110, 110, 200, 135, c.text)) << "text colour, enabled " << c.enabled;
    }
}

TEST_F(TextAndButtons, EmptyLabelDrawsFillAndOutlineOnly) {
    drawButton(game->draw, Button{SDL_FRect{100.0f, 100.0f, 60.0f, 44.0f}, ""}, true);
    // Every third pixel is enough to meet a stray letter. The range leaves out the outline at 100,
    // at 143 and at 159.
    for (int y = 101; y < 143; y += 3) {
        for (int x = 101; x < 159; x += 3) {
            ASSERT_EQ(pixel(x, y), (Rgba{255, 224, 235, 255})) << x << "," << y;
        }
    }
    EXPECT_TRUE(cache().entries.empty());
}

TEST_F(TextAndButtons, OneEntryPerTextAndColour) {
    drawText(game->draw, 10.0f, 10.0f, "SHOP", kInk);
    // The position is not part of the key, so the same text elsewhere uses the same texture.
    drawText(game->draw, 300.0f, 200.5f, "SHOP", kInk);
    EXPECT_EQ(cache().entries.size(), 1u);
    // The literal is split on purpose: a hex escape takes in every hex digit after it, so "\x1F75"
    // would be read as one character code instead of the separator followed by 75.
    EXPECT_EQ(cache().entries.count(std::string("SHOP\x1F") + "75,35,55,255"), 1u);
    drawText(game->draw, 10.0f, 10.0f, "SHOP", SDL_Color{1, 2, 3, 255});
    EXPECT_EQ(cache().entries.size(), 2u);
    // A difference in alpha alone is a different colour and needs its own texture.
    drawText(game->draw, 10.0f, 10.0f, "SHOP", SDL_Color{1, 2, 3, 254});
    EXPECT_EQ(cache().entries.size(), 3u);
    drawText(game->draw, 10.0f, 10.0f, "", kInk);
    EXPECT_EQ(cache().entries.size(), 3u);
}

TEST_F(TextAndButtons, DrawnAtTheTexturesOwnSize) {
    drawText(game->draw, 200.0f, 150.0f, "TOMATO POINTS: 1234567", kInk);
    const CachedText& cached = cache().entries.begin()->second.text;
    float w = 0, h = 0;
    SDL_GetTextureSize(cached.texture.get(), &w, &h);
    EXPECT_EQ(cached.width, w);
    EXPECT_EQ(cached.height, h);
    EXPECT_GT(w, 150.0f);  // drawn in full, never shortened
}

TEST_F(TextAndButtons, ClearingEmptiesTheCacheAndTheNextDrawRendersAgain) {
    drawText(game->draw, 10.0f, 10.0f, "PLAY", kInk);
    clearTextCache(game->draw);
    EXPECT_TRUE(cache().entries.empty());
    // The order of use is kept beside the entries and has to be emptied with them, or eviction
    // would later meet keys that no longer exist.
    EXPECT_TRUE(cache().order.empty());
    drawText(game->draw, 10.0f, 10.0f, "PLAY", kInk);
    ASSERT_EQ(cache().entries.size(), 1u);
    EXPECT_NE(cache().entries.begin()->second.text.texture, nullptr);
}

TEST_F(TextAndButtons, CacheIsBoundedAndEvictsTheLeastRecentlyDrawn) {
    cache().capacity = 4;
    for (int i = 0; i < 10; ++i) {
        // Marks the texts of the frame before as free to be evicted; without it everything would
        // count as drawn in one frame and the cache would keep growing.
        textCacheNewFrame(game->draw);
        drawText(game->draw, 10.0f, 10.0f, "TOMATO POINTS: " + std::to_string(i), kInk);
        drawText(game->draw, 10.0f, 40.0f, "HELPERS: 0", kInk);  // drawn every frame: never evicted
    }
    // What remains is the helpers line and the points for 7, 8 and 9. In the last frame the points
    // for 6 were the least recently drawn and made room for 9.
    EXPECT_EQ(cache().entries.size(), 4u);
    EXPECT_EQ(cache().entries.count(textCacheKey("HELPERS: 0", kInk)), 1u);
    EXPECT_EQ(cache().entries.count(textCacheKey("TOMATO POINTS: 9", kInk)), 1u);
    EXPECT_EQ(cache().entries.count(textCacheKey("TOMATO POINTS: 0", kInk)), 0u);
    // Drawing a text again must move its place in the order, not add a second one.
    EXPECT_EQ(cache().order.size(), cache().entries.size());
}

TEST_F(TextAndButtons, EvictionNeverDestroysATextureDrawnInTheSameFrame) {
    cache().capacity = 3;
    textCacheNewFrame(game->draw);
    for (int i = 0; i < 6; ++i) {
        drawText(game->draw, 10.0f, 30.0f * static_cast<float>(i), "LINE " + std::to_string(i), kInk);
    }
    // All six are needed for this frame: the cache goes over its bound rather than destroy one.
    EXPECT_EQ(cache().entries.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // The lines are 30 apart and only 25 rows of each are searched, so one line's ink is not
        // taken for another's.
        EXPECT_TRUE(anyPixelIs(10, 30 * i, 80, 30 * i + 25, Rgba{75, 35, 55, 255})) << "line " << i;
    }
    textCacheNewFrame(game->draw);
    drawText(game->draw, 10.0f, 10.0f, "NEXT FRAME", kInk);
    // Six old entries and the new one make seven, so this one draw evicts four: the cache comes
    // all the way back to its bound, not just one step.
    EXPECT_EQ(cache().entries.size(), 3u);
}

TEST(InsideButton, EdgesIncludedAndNotANumberOutside) {
    const SDL_FRect r{10.0f, 20.0f, 100.0f, 44.0f};
    struct Case {
        float x, y;
        bool inside;
    };
    // Every ordered comparison with a NaN is false, so the test must ask whether the point is
    // inside; asking whether it is outside would let a NaN through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The far edges are 10 + 100 = 110 and 20 + 44 = 64, and a point exactly on them is still
    // inside.
    const Case cases[] = {
        {10.0f, 20.0f, true},  {110.0f, 64.0f, true},   {110.0f, 30.0f, true},  {50.0f, 64.0f, true},
        {9.99f, 30.0f, false}, {110.01f, 30.0f, false}, {50.0f, 19.99f, false}, {50.0f, 64.01f, false},
        {nan, 30.0f, false},   {50.0f, nan, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(insideButton(c.x, c.y, r), c.inside) << c.x << ", " << c.y;
    }
}
