// The play field's fast drawing (misses kept in a layer, tomatoes hidden under opaque ones left
// out, lean textures) against the plain drawing of everything from whole canvases: on crowded
// scenes made by the game's own rules, at 100 %, 125 %, 150 %, 175 %, 200 % and 234 % (the tomatoes then from the
// animation's dense canvas), every pixel must be the same.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "drawing/field_drawing.h"
#include "assets/held_sprites.h"
#include "tests/crowded_play.h"
#include "tests/harness.h"

class FieldDrawingProof : public Screen {
protected:
    void TearDown() override {
        useScale(1.0f);
        Screen::TearDown();
    }
    // Draws the game's field both ways; returns where they differ ("" when they do not).
    std::string compare(FieldDrawing& fast, Uint64 now, int w, int h) {
        const PlayField field = layoutPlayField(w, h, game->world.yorl.x);
        const FieldScene scene{
            game->sprites,    game->world.progress.skins, field, now, game->world.tomatoes, game->world.settledMisses,
            game->world.yorl, game->world.helpers,        100};
        FieldDrawing plain;
        const FieldScene wholeScene{wholeCanvasSprites(game->sprites.splatDensity),
                                    game->world.progress.skins,
                                    field,
                                    now,
                                    game->world.tomatoes,
                                    game->world.settledMisses,
                                    game->world.yorl,
                                    game->world.helpers,
                                    100};
        drawField(game->draw, plain, wholeScene, FieldDrawingWay::Plain);
        const std::vector<Uint32> expected = readWindow();
        drawField(game->draw, fast, scene, FieldDrawingWay::Fast);
        return compareWindows(expected, readWindow(),
                              static_cast<int>(std::lround(static_cast<float>(w) * game->draw.scale)));
    }
};

TEST_F(FieldDrawingProof, CrowdedFieldsLookTheSameDrawnEitherWay) {
    struct Case {
        int w, h;  // layout units
        TomatoSkin skin;
        float scale;  // window pixels per layout unit
        HelperSkin kids;
        YorlSkin yorl;
    };
    for (const Case c : {Case{960, 540, TomatoSkin::Classic, 1.0f, HelperSkin::Classic, YorlSkin::Classic},
                         Case{1920, 1080, TomatoSkin::Classic, 1.0f, HelperSkin::Robot, YorlSkin::Witch},
                         Case{960, 540, TomatoSkin::Pumpkin, 1.0f, HelperSkin::Dino, YorlSkin::Skeleton},
                         Case{960, 540, TomatoSkin::Classic, 2.0f, HelperSkin::Dino, YorlSkin::Classic},
                         Case{960, 540, TomatoSkin::Pumpkin, 2.0f, HelperSkin::Robot, YorlSkin::Witch},
                         Case{960, 540, TomatoSkin::Pumpkin, 1.5f, HelperSkin::Classic, YorlSkin::Classic},
                         Case{960, 540, TomatoSkin::Classic, 1.25f, HelperSkin::Dino, YorlSkin::Skeleton},
                         Case{960, 540, TomatoSkin::Classic, 1.75f, HelperSkin::Classic, YorlSkin::Classic},
                         // A phone held sideways: 844 by 390 points at 3 pixels a point.
                         Case{1082, 500, TomatoSkin::Classic, 2.34f, HelperSkin::Robot, YorlSkin::Witch}}) {
        useScale(c.scale, c.w, c.h);
        std::vector<Message> problems;  // the animation drawn from the canvas for the scale, as in play
        keepSplatDensity(game->draw.renderer, embeddedAssetTable(), game->sprites, splatDensityFor(c.scale), problems);
        ASSERT_TRUE(problems.empty());
        game->world.tomatoes.clear();
        game->world.settledMisses.clear();
        game->world.helpers.clear();
        game->world.progress.skins.bought[lookIndex(TomatoSkin::Pumpkin)] = true;
        game->world.progress.skins.tomato = c.skin;
        game->world.progress.skins.helper = c.kids;
        game->world.progress.skins.bought[lookIndex(c.yorl)] = true;
        game->world.progress.skins.yorl = c.yorl;
        std::mt19937 rng(77);
        FieldDrawing fast;
        // Both ways around blending, wherever they would be chosen: each must land exactly.
        fast.shortcuts = BlendingShortcuts{true, true};
        playCrowdedField(*game, c.w, c.h, 10000, 12, rng);
        ASSERT_GT(game->world.tomatoes.size(), 1500u);
        ASSERT_GT(game->world.settledMisses.size(), 50u);
        EXPECT_EQ(compare(fast, 22000, c.w, c.h), "")
            << c.w << " wide, skin " << static_cast<int>(c.skin) << ", kids " << static_cast<int>(c.kids) << ", Yorl "
            << static_cast<int>(c.yorl) << ", scale " << c.scale;
        // The pictures come scaled from a sheet at every scale, never stretched again.
        EXPECT_TRUE(fast.scaled.valid) << "scale " << c.scale;
        // ... and their opaque middles are copied without blending.
        EXPECT_NE(fast.scaled.cores.sheet, nullptr) << "scale " << c.scale;
        // The kids' shadows are blended from the shade.
        EXPECT_NE(fast.helpers.shade, nullptr) << "scale " << c.scale;
        if (c.skin == TomatoSkin::Classic) {
            // A tomato shrinks as it flies and as Yorl eats it, so newer ones hide many of the
            // older ones under them. (Pumpkins keep one shape, and a pile of one shape hides nothing: the edges
            // of each add up.)
            const auto hidden = std::count(fast.hidden.hidden.begin(), fast.hidden.hidden.end(), 1);
            EXPECT_GT(hidden * 5, static_cast<long>(game->world.tomatoes.size()) * 2) << hidden << " left out";
        }
        // The layer takes in the misses settled since, and the pile grows on.
        playCrowdedField(*game, c.w, c.h, 22000, 3, rng);
        EXPECT_EQ(compare(fast, 25000, c.w, c.h), "") << "a later frame, " << c.w << " wide, scale " << c.scale;
        savePng("field-crowded-" + std::to_string(c.w) + "-" + std::to_string(static_cast<int>(c.skin)) + "-" +
                std::to_string(static_cast<int>(c.scale * 100)));
        // Where the shade does not pay, the same cut shadows are filled: at every scale too.
        fast.shortcuts->shadowShade = false;
        EXPECT_EQ(compare(fast, 25000, c.w, c.h), "") << "shadows filled, " << c.w << " wide, scale " << c.scale;
    }
}

TEST_F(FieldDrawingProof, TheLayerIsRemadeWhenTheTomatoLookOrTheWindowChanges) {
    std::mt19937 rng(5);
    game->world.progress.skins.bought[lookIndex(TomatoSkin::Pumpkin)] = true;
    FieldDrawing fast;
    playCrowdedField(*game, 960, 540, 10000, 10, rng);
    EXPECT_EQ(compare(fast, 20000, 960, 540), "");
    game->world.progress.skins.tomato = TomatoSkin::Pumpkin;
    EXPECT_EQ(compare(fast, 20000, 960, 540), "") << "the pumpkin look";
    SDL_SetWindowSize(game->window.window, 1100, 600);
    SDL_SyncWindow(game->window.window);
    EXPECT_EQ(compare(fast, 20000, 1100, 600), "") << "a wider window";
    forgetFieldTextures(fast);
    EXPECT_EQ(compare(fast, 20000, 1100, 600), "") << "after the renderer lost its textures";
}
