// What the play screen draws: tomatoes in their looks and fades, and the heads-up display.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "screens/play_screen.h"
#include "drawing/skin_pictures.h"
#include "drawing/tomato_drawing.h"
#include "drawing/yorl_drawing.h"
#include "tests/harness.h"

class PlayDrawing : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        SDL_SetRenderDrawColor(testRenderer(), 255, 255, 255, 255);
        SDL_RenderClear(testRenderer());
    }
    // The widest run of non-white pixels on row y.
    int inkWidth(int y) {
        int first = -1, last = -1;
        for (int x = 0; x < 960; ++x) {
            if (pixel(x, y) != Rgba{255, 255, 255, 255}) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        return first < 0 ? 0 : last - first + 1;
    }
    Tomato tomatoAt(float x, float y) {
        Tomato t;
        t.pos = Vec2{x, y};
        return t;
    }
};

TEST_F(PlayDrawing, TomatoesAreSizedToTheWindow) {
    struct Case {
        int skin;
        bool landed;
        int frame;
        float expectedWidth, expectedHeight;
    };
    const TomatoScene classic{&game->sprites, TomatoSkin::Classic, 960, 1000};
    const Picture* first = tomatoPicture(game->sprites, TomatoSkin::Classic, false, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->canvasWidth, 146);
    EXPECT_EQ(first->canvasHeight, 146);

    // Frame 0 of the animation spans about 45 % of its canvas: the drawn tomato is 153.6 px
    // times that share, about the size of Yorl's head (60 px across at this width).
    drawTomato(game->draw, tomatoAt(480.0f, 270.0f), classic);
    const int width = inkWidth(270);
    EXPECT_GT(width, 55);
    EXPECT_LE(width, 72);

    // The fall-back square is exactly 20 by 20.
    SpriteSet empty;
    const TomatoScene plain{&empty, TomatoSkin::Classic, 960, 1000};
    SDL_SetRenderDrawColor(testRenderer(), 255, 255, 255, 255);
    SDL_RenderClear(testRenderer());
    Tomato fadingHit = tomatoAt(100.0f, 100.0f);
    fadingHit.phase = TomatoPhase::Fading;
    fadingHit.fadeStartedAt = 1;  // the square never fades
    drawTomato(game->draw, fadingHit, plain);
    EXPECT_EQ(pixel(90, 90), (Rgba{220, 40, 40, 255}));
    EXPECT_EQ(pixel(109, 109), (Rgba{220, 40, 40, 255}));
    EXPECT_EQ(pixel(110, 100), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(pixel(89, 100), (Rgba{255, 255, 255, 255}));
}

TEST_F(PlayDrawing, PumpkinKeepsItsSixteenByNineShape) {
    game->world.progress.skins.bought[lookIndex(TomatoSkin::Pumpkin)] = true;
    const TomatoScene pumpkin{&game->sprites, TomatoSkin::Pumpkin, 960, 1000};
    const Picture* inAir = tomatoPicture(game->sprites, TomatoSkin::Pumpkin, false, 0);
    ASSERT_EQ(inAir, &game->sprites.looks[lookIndex(TomatoSkin::Pumpkin)].first);
    // Whatever the art, the picture is stretched to 153.6 by 86.4: a 16:9 canvas at 0.16 w.
    EXPECT_FLOAT_EQ(0.16f * 960.0f * static_cast<float>(inAir->canvasHeight) / static_cast<float>(inAir->canvasWidth),
                    86.4f);
    drawTomato(game->draw, tomatoAt(480.0f, 270.0f), pumpkin);
    EXPECT_NE(pixel(480, 270), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(pixel(480, 270 - 44), (Rgba{255, 255, 255, 255})) << "nothing above the 86.4 px box";
}

TEST_F(PlayDrawing, FadeFallsToHalfAfterHalfASecondAndToNothingAfterOne) {
    Tomato t;
    t.phase = TomatoPhase::Fading;
    t.fadeStartedAt = 10000;
    EXPECT_EQ(tomatoOpacity(t, 10000), 255);
    EXPECT_EQ(tomatoOpacity(t, 10500), 127);
    EXPECT_EQ(tomatoOpacity(t, 11000), 0);
    EXPECT_EQ(tomatoOpacity(t, 15000), 0);
    t.phase = TomatoPhase::Stuck;
    EXPECT_EQ(tomatoOpacity(t, 15000), 255);

    // Drawn half-faded, then a second tomato on the same texture is drawn at full strength.
    const TomatoScene classic{&game->sprites, TomatoSkin::Classic, 960, 10500};
    Tomato faded = tomatoAt(200.0f, 270.0f);
    faded.phase = TomatoPhase::Fading;
    faded.fadeStartedAt = 10000;
    drawTomato(game->draw, faded, classic);
    drawTomato(game->draw, tomatoAt(700.0f, 270.0f), classic);
    const Rgba half = pixel(200, 270);
    const Rgba full = pixel(700, 270);
    EXPECT_GT(half.r, full.r - 1);
    EXPECT_GT(half.g, full.g + 40) << "the faded one shows the white field through";
    Uint8 alpha = 0;
    SDL_GetTextureAlphaMod(tomatoPicture(game->sprites, TomatoSkin::Classic, false, 0)->texture, &alpha);
    EXPECT_EQ(alpha, 255);
}

TEST_F(PlayDrawing, HeadsUpDisplayOnAFirstStart) {
    game->world.clock.lastTick = 1000;
    clearTextCache(game->draw);
    playFrame(*game, 1016, eventSource());
    savePng("play-first-start");
    for (const char* line : {"TOMATO POINTS: 0", "HELPERS: 0", "SAVE SLOT: 1"}) {
        EXPECT_EQ(game->draw.textCache.entries.count(textCacheKey(line, SDL_Color{210, 55, 85, 255})) +
                      game->draw.textCache.entries.count(textCacheKey(line, SDL_Color{65, 65, 90, 255})) +
                      game->draw.textCache.entries.count(textCacheKey(line, SDL_Color{120, 90, 120, 255})),
                  1u)
            << line;
    }
    // The points line is drawn in its colour at the top left.
    bool found = false;
    for (int y = 12; y < 34 && !found; ++y) {
        for (int x = 15; x < 60 && !found; ++x) {
            found = pixel(x, y) == Rgba{210, 55, 85, 255};
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(PlayDrawing, KeepingOnlyThePaintedPartLooksTheSame) {
    // Yorl in every look and pose, and the pumpkins, from lean textures and from whole canvases.
    const SpriteSet& lean = game->sprites;
    const SpriteSet& whole = wholeCanvasSprites();
    // Each picture as a function of the set: the classic pair, then every look's own pair.
    std::vector<std::function<const Picture&(const SpriteSet&)>> pictures = {
        [](const SpriteSet& set) -> const Picture& { return set.yorlIdle; },
        [](const SpriteSet& set) -> const Picture& { return set.yorlEat; }};
    for (int look = 0; look < kLookCount; ++look) {
        if (kLooks[look].pictures.any()) {
            pictures.push_back([look](const SpriteSet& set) -> const Picture& { return set.looks[look].first; });
            pictures.push_back([look](const SpriteSet& set) -> const Picture& { return set.looks[look].second; });
        }
    }
    for (const SDL_FRect box :
         {SDL_FRect{100.0f, 137.0f, 672.0f, 378.0f}, SDL_FRect{-40.3f, 20.7f, 1100.0f, 618.75f}}) {
        for (const auto& picture : pictures) {
            const Picture& kept = picture(lean);
            EXPECT_LT(kept.painted.w * kept.painted.h, 1920 * 1080 / 2) << "well under half the canvas is painted";
            SDL_SetRenderDrawColor(testRenderer(), 255, 255, 255, 255);
            SDL_RenderClear(testRenderer());
            drawPicture(testRenderer(), picture(whole), box);
            const std::vector<Uint32> expected = readWindow();
            SDL_RenderClear(testRenderer());
            drawPicture(testRenderer(), kept, box);
            EXPECT_EQ(compareWindows(expected, readWindow(), 960), "") << "box at " << box.x;
        }
    }
}

TEST_F(PlayDrawing, MissesLieBehindYorlAndHitsInFrontOfHim) {
    // One frame with a zero step, so Yorl stands at x = 100 and nothing moves.
    const SDL_FRect box = layoutPlayField(960, 540, game->world.yorl.x).yorlBox;
    const Vec2 body{box.x + 0.5f * box.w, box.y + 0.52f * box.h};
    auto frameWith = [&](std::vector<Tomato> tomatoes) {
        game->world.tomatoes = std::move(tomatoes);
        game->world.clock.lastTick = 5000;
        playFrame(*game, 5000, eventSource());
        return pixel(static_cast<int>(body.x), static_cast<int>(body.y));
    };
    const Rgba bare = frameWith({});
    Tomato miss = tomatoAt(body.x, body.y);
    miss.missed = true;
    miss.phase = TomatoPhase::Missed;
    EXPECT_EQ(frameWith({miss}), bare) << "Yorl's body covers a miss under him";
    Tomato hit = tomatoAt(body.x, body.y);
    hit.phase = TomatoPhase::Stuck;
    hit.stickOffset = Vec2{0.0f, body.y - (box.y + 0.5f * box.h)};
    const Rgba withHit = frameWith({hit});
    EXPECT_NE(withHit, bare) << "a hit is drawn over him";
    savePng("hit-in-front-of-yorl");
}
