// Loading the sprite set from an asset table, the optional pairs, the animation frames and the
// picture choice for Yorl and the tomatoes.
#include <SDL3_image/SDL_image.h>
#include <gtest/gtest.h>

#include <iostream>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "english_words.h"
#include "assets/sprite_set.h"
#include "assets/picture_alpha.h"
#include "assets/held_sprites.h"
#include "drawing/skin_pictures.h"
#include "drawing/tomato_drawing.h"
#include "screens/held_pictures.h"
#include "tests/captured_stream.h"
#include "tests/harness.h"

namespace {

// A table of small stand-in pictures, built for one test.
struct FakeAssets {
    // Owns the names and file contents that `rows` points into. A map leaves its entries in place
    // as others are added.
    std::map<std::string, std::vector<unsigned char>> bytes;
    std::vector<EmbeddedAsset> rows;

    // Writes a real PNG to the scratch folder and reads its bytes back, so the loader decodes it
    // like any other. Each call writes over the same scratch file; only the bytes kept under
    // `name` last.
    void addPicture(const std::string& name, const std::filesystem::path& scratch) {
        SDL_Surface* surface = SDL_CreateSurface(16, 9, SDL_PIXELFORMAT_RGBA32);
        const std::filesystem::path file = scratch / "picture.png";
        IMG_SavePNG(surface, file.string().c_str());
        SDL_DestroySurface(surface);
        std::ifstream in(file, std::ios::binary);
        bytes[name].assign(std::istreambuf_iterator<char>(in), {});
    }
    // Builds the rows anew at each call, in name order. The span points into `rows`, which points
    // into `bytes`, so it holds only until the next call or a change to the pictures, and not
    // beyond this object.
    std::span<const EmbeddedAsset> table() {
        rows.clear();
        for (auto& [name, data] : bytes) {
            rows.push_back(EmbeddedAsset{name.c_str(), data.data(), data.size()});
        }
        return rows;
    }
};

struct LoadResult {
    bool ok = false;
    std::string err;
};

// Loads with `std::cerr` captured, so `err` holds what the loader reported there. The capture has
// to begin before the load and is collected right after it.
LoadResult load(FakeAssets& assets, SpriteSet& sprites) {
    captureLines(std::cerr);
    LoadResult result;
    result.ok = loadSpriteSet(testRenderer(), assets.table(), sprites);
    result.err = capturedLines(std::cerr);
    return result;
}

}  // namespace

class SpriteLoading : public Screen {};

TEST_F(SpriteLoading, IncompletePairsAreReportedOnceAndDrawnClassic) {
    FakeAssets assets;
    // The witch has only her idle picture and the pumpkin only its splat, while the skeleton has
    // both halves. There is no animation at all. Plain Yorl's two pictures are there, and they are
    // enough for the load to succeed.
    for (const char* name :
         {"yorlidle.png", "yorleat.png", "skins/yorl/witch/witch_yorlidle.png", "skins/yorl/skeleton/skele-yorl.png",
          "skins/yorl/skeleton/skele-yorleat.png", "skins/tomato/halloween/pumpkinsplat.png"}) {
        assets.addPicture(name, saveFolder);
    }
    SpriteSet sprites;
    const LoadResult result = load(assets, sprites);
    EXPECT_TRUE(result.ok);
    // `rfind` with position 0 finds the text only at the very start. The reason after the last
    // colon is left out of the comparison, as its wording is not this test's concern.
    EXPECT_EQ(result.err.rfind("Witch Yorl sprites could not be loaded.\n"
                               "Pumpkin Tomato sprites could not be loaded.\n"
                               "Could not load tomato-splat.gif: ",
                               0),
              0u)
        << result.err;
    EXPECT_FALSE(sprites.looks[lookIndex(YorlSkin::Witch)].ready);
    EXPECT_TRUE(sprites.looks[lookIndex(YorlSkin::Skeleton)].ready);
    EXPECT_FALSE(sprites.looks[lookIndex(TomatoSkin::Pumpkin)].ready);
    EXPECT_NE(sprites.looks[lookIndex(YorlSkin::Witch)].first.texture, nullptr);  // kept, though never drawn
    EXPECT_TRUE(sprites.splatFrames.empty());

    // Addresses are compared, so the choice must be the very picture in the set and not a copy.
    // The witch falls back to plain Yorl both idle and eating, although her idle picture did load:
    // half a pair is not used.
    EXPECT_EQ(&yorlPicture(sprites, YorlSkin::Witch, false), &sprites.yorlIdle);
    EXPECT_EQ(&yorlPicture(sprites, YorlSkin::Witch, true), &sprites.yorlEat);
    EXPECT_EQ(&yorlPicture(sprites, YorlSkin::Skeleton, true), &sprites.looks[lookIndex(YorlSkin::Skeleton)].second);
    EXPECT_EQ(&yorlPicture(sprites, static_cast<YorlSkin>(7), false), &sprites.yorlIdle);
    EXPECT_EQ(tomatoPicture(sprites, TomatoSkin::Pumpkin, true, 0), nullptr);  // no pumpkin pair, no animation
    // Assigning an empty set lets go of the textures while the renderer is still there.
    sprites = SpriteSet{};
    EXPECT_EQ(sprites.looks[lookIndex(YorlSkin::Witch)].first.texture, nullptr);
}

TEST_F(SpriteLoading, AMissingRequiredPictureFailsStartUp) {
    FakeAssets assets;
    assets.addPicture("yorlidle.png", saveFolder);
    SpriteSet sprites;
    const LoadResult result = load(assets, sprites);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.err.rfind("Could not load Yorl's images: ", 0), 0u) << result.err;
    // A single line in all: the optional pairs and the animation are missing here too, but nothing
    // is said of them once a required picture has failed.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
    sprites = SpriteSet{};
}

TEST_F(SpriteLoading, AnimationFramesKeepTheirOrderAndAFloorOnDelays) {
    // Keeps all five surfaces for the clean-up at the end, also the second one, which the frame
    // list below replaces with null. Decoding must leave them alone, since they are destroyed
    // here.
    std::vector<SDL_Surface*> surfaces;
    for (int i = 0; i < 5; ++i) {
        surfaces.push_back(SDL_CreateSurface(8, 8, SDL_PIXELFORMAT_RGBA32));
    }
    SDL_Surface* frames[5] = {surfaces[0], nullptr, surfaces[2], surfaces[3], surfaces[4]};
    int delays[5] = {10, 500, 0, 20, 21};
    IMG_Animation animation{8, 8, 5, frames, delays};
    DecodedAnimation decoded;
    decodeAnimationFrames(animation, PictureKeeping::PaintedPart, decoded);
    ASSERT_EQ(decoded.frames.size(), 4u);  // the frame that could not be decoded is left out
    // The 500 goes with its missing frame, so the later delays stay with their own pictures. Of
    // 10, 0, 20 and 21, the first two are raised to the floor of 20 and the others stay.
    EXPECT_EQ(decoded.delaysMs, (std::vector<int>{20, 20, 20, 21}));
    SpriteSet sprites;
    makeAnimation(testRenderer(), decoded, sprites);
    ASSERT_EQ(sprites.splatFrames.size(), 4u);
    EXPECT_EQ(sprites.splatDelaysMs, (std::vector<int>{20, 20, 20, 21}));
    // The first and last frames share a texture, so a frame cannot be told from another by its
    // texture alone.
    EXPECT_EQ(sprites.splatFrames[0].picture.texture, sprites.splatFrames[3].picture.texture) << "one texture";
    sprites = SpriteSet{};
    for (SDL_Surface* s : surfaces) {
        SDL_DestroySurface(s);
    }
}

TEST_F(SpriteLoading, TomatoPictureFollowsSkinLandingAndFrame) {
    const SpriteSet& sprites = sharedSprites();
    ASSERT_TRUE(sprites.looks[lookIndex(TomatoSkin::Pumpkin)].ready);
    ASSERT_FALSE(sprites.splatFrames.empty());
    // The pumpkin has one picture for flight and one for the landing, so frame 3 makes no
    // difference to it.
    EXPECT_EQ(tomatoPicture(sprites, TomatoSkin::Pumpkin, false, 3),
              &sprites.looks[lookIndex(TomatoSkin::Pumpkin)].first);
    EXPECT_EQ(tomatoPicture(sprites, TomatoSkin::Pumpkin, true, 3),
              &sprites.looks[lookIndex(TomatoSkin::Pumpkin)].second);
    // The classic tomato goes by the frame number alone, landed or not. Numbers outside the
    // animation are held to its ends: 100000 gives the last frame and -4 the first.
    EXPECT_EQ(tomatoPicture(sprites, TomatoSkin::Classic, false, 3), &sprites.splatFrames[3].picture);
    EXPECT_EQ(tomatoPicture(sprites, TomatoSkin::Classic, true, 100000), &sprites.splatFrames.back().picture);
    EXPECT_EQ(tomatoPicture(sprites, TomatoSkin::Classic, true, -4), &sprites.splatFrames.front().picture);
}

TEST_F(SpriteLoading, TheEmbeddedSetLoadsCompletely) {
    const SpriteSet& sprites = sharedSprites();
    EXPECT_TRUE(sprites.looks[lookIndex(YorlSkin::Witch)].ready);
    EXPECT_TRUE(sprites.looks[lookIndex(YorlSkin::Skeleton)].ready);
    EXPECT_TRUE(sprites.looks[lookIndex(TomatoSkin::Pumpkin)].ready);
    EXPECT_EQ(sprites.splatFrames.size(), 119u);
}

TEST(OpaqueBounds, SmallestRectangleAroundThePaintedPixels) {
    SDL_Surface* s = SDL_CreateSurface(10, 8, SDL_PIXELFORMAT_RGBA32);
    SDL_FillSurfaceRect(s, nullptr, 0);
    EXPECT_EQ(opaqueBounds(s).w, 0) << "all clear";
    // An alpha of 1 out of 255 already counts as painted, so even the faintest edge stays inside
    // the bounds.
    SDL_WriteSurfacePixel(s, 3, 2, 255, 0, 0, 1);
    SDL_WriteSurfacePixel(s, 6, 5, 255, 0, 0, 255);
    const SDL_Rect r = opaqueBounds(s);
    EXPECT_EQ(r.x, 3);
    EXPECT_EQ(r.y, 2);
    // Both end pixels count: columns 3 to 6 are 6 - 3 + 1 = 4 wide, and rows 2 to 5 are 4 high.
    EXPECT_EQ(r.w, 4);
    EXPECT_EQ(r.h, 4);
    SDL_DestroySurface(s);
    // A format without alpha has no clear pixels, so the whole surface counts although nothing was
    // painted on it.
    SDL_Surface* opaque = SDL_CreateSurface(5, 4, SDL_PIXELFORMAT_RGB24);
    EXPECT_EQ(opaqueBounds(opaque).w, 5);
    EXPECT_EQ(opaqueBounds(opaque).h, 4);
    SDL_DestroySurface(opaque);
}

TEST(SpriteDecoding, OnePictureAStepThenTheAnimation) {
    SpriteDecoding decoding;
    // False means there is more to decode; the call that finishes the last piece returns true.
    EXPECT_FALSE(decodeNextSprite(decoding, embeddedAssetTable()));
    EXPECT_NE(decoding.decoded.yorlIdle.surface, nullptr);
    EXPECT_EQ(decoding.decoded.yorlEat.surface, nullptr) << "one picture a step";
    // Counts the calls that returned false, beginning with the one above. The finishing call ends
    // the loop uncounted, hence the `steps + 1` below. The limit of 20 stops a decoder that never
    // finishes.
    int steps = 1;
    while (!decodeNextSprite(decoding, embeddedAssetTable())) {
        ++steps;
        ASSERT_LT(steps, 20);
    }
    EXPECT_EQ(steps + 1, 9) << "eight pictures and the animation";
    EXPECT_FALSE(decoding.decoded.animation.frames.empty());
    EXPECT_TRUE(decodeNextSprite(decoding, embeddedAssetTable())) << "done stays done";
}

// Only the worn looks' pictures are held; a look put on again looks exactly as it did.
TEST_F(SpriteLoading, PicturesOfLooksNotWornAreLetGoAndComeBackTheSame) {
    SpriteSet sprites;
    ASSERT_TRUE(loadSpriteSet(testRenderer(), embeddedAssetTable(), sprites));
    const SDL_FRect canvas{0.0f, 0.0f, 960.0f, 540.0f};
    // For each look with a pair, the window as its first picture and its second picture fill it,
    // taken while everything is still loaded.
    std::map<int, std::array<std::vector<Uint32>, 2>> before;
    for (int look = 0; look < kLookCount; ++look) {
        const LookPictures& pair = sprites.looks[static_cast<size_t>(look)];
        if (!pair.ready) {
            continue;
        }
        for (int half = 0; half < 2; ++half) {
            // Cleared to white before each picture, so that clear parts show the same background
            // in both rounds and nothing of the picture before.
            SDL_SetRenderDrawColor(testRenderer(), 255, 255, 255, 255);
            SDL_RenderClear(testRenderer());
            drawPicture(testRenderer(), half == 0 ? pair.first : pair.second, canvas);
            before[look][static_cast<size_t>(half)] = readWindow();
        }
    }
    ASSERT_EQ(before.size(), 3u) << "witch, skeleton and pumpkin";

    const Skins classic;
    // Skins as they start out wear none of the three looks, so all their textures go. The looks
    // must still count as ready, or the player could no longer choose them.
    holdPicturesToDraw(game->draw, sprites, classic);
    for (const auto& [look, pictures] : before) {
        const LookPictures& pair = sprites.looks[static_cast<size_t>(look)];
        EXPECT_EQ(pair.first.texture, nullptr) << english(kLooks[look].name);
        EXPECT_EQ(pair.second.texture, nullptr) << english(kLooks[look].name);
        EXPECT_TRUE(skinPicturesReady(sprites).byLook[static_cast<size_t>(look)]) << "still offered";
    }
    EXPECT_NE(sprites.yorlIdle.texture, nullptr);

    for (const auto& [look, pictures] : before) {
        // Fresh skins each round, so that only this round's look is put on and the one from the
        // round before has to be let go.
        Skins skins;
        skins.bought[static_cast<size_t>(look)] = true;
        wear(skins, look);
        holdPicturesToDraw(game->draw, sprites, skins);
        const LookPictures& pair = sprites.looks[static_cast<size_t>(look)];
        ASSERT_TRUE(pair.ready);
        for (int half = 0; half < 2; ++half) {
            SDL_SetRenderDrawColor(testRenderer(), 255, 255, 255, 255);
            SDL_RenderClear(testRenderer());
            drawPicture(testRenderer(), half == 0 ? pair.first : pair.second, canvas);
            // An empty answer means that the windows match, so a picture made again must give the
            // same pixels as the first time.
            EXPECT_EQ(compareWindows(pictures[static_cast<size_t>(half)], readWindow(), 960), "")
                << english(kLooks[look].name) << ", picture " << half;
        }
        for (int other = 0; other < kLookCount; ++other) {
            // Only looks of the same family take each other's place: putting on the skeleton takes
            // off the witch.
            if (other != look && kLooks[other].family == kLooks[look].family) {
                EXPECT_EQ(sprites.looks[static_cast<size_t>(other)].first.texture, nullptr) << "taken off";
            }
        }
    }
}

namespace {

// How soft the outer edge of a picture drawn on white is: the mean number of pixels, along each
// row that meets it, from the last white pixel to the first dark one of its outline. A picture
// drawn about the size of its canvas has such edges a pixel or so wide; enlarged two times, two
// or more.
double outerEdgeWidth(const std::vector<Uint32>& pixels, int width) {
    // Takes the left edge only, as each row is read from the left and left at its first dark
    // pixel. A row white up to column 9, grey at 10 and 11 and dark at 12 adds 12 - 9 - 1 = 2.
    long rows = 0;
    long between = 0;
    const int height = static_cast<int>(pixels.size()) / width;
    for (int y = 0; y < height; ++y) {
        int x = 0;
        int lastWhite = -1;
        for (; x < width; ++x) {
            const Uint32 p = pixels[static_cast<size_t>(y * width + x)];
            const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
                      b = static_cast<int>(p & 0xFF);
            // A pixel is white when its weakest channel is at least 250, and ink when its
            // strongest is under 90. Anything else is passed over. A later white pixel moves
            // `lastWhite` on, so grey specks before it are not counted.
            if (std::min({r, g, b}) >= 250) {
                lastWhite = x;
            } else if (std::max({r, g, b}) < 90) {
                break;  // the outline's ink
            }
        }
        // Rows that meet no ink, or have no white before it, say nothing about the edge and are
        // left out.
        if (x < width && lastWhite >= 0) {
            ++rows;
            between += x - lastWhite - 1;
        }
    }
    // With no such row the answer is 0, not a division by zero.
    return rows == 0 ? 0.0 : static_cast<double>(between) / static_cast<double>(rows);
}

}  // namespace

TEST_F(SpriteLoading, TheAnimationIsDrawnFromTheCanvasForTheDensity) {
    SpriteSet sprites;
    ASSERT_TRUE(loadSpriteSet(testRenderer(), embeddedAssetTable(), sprites));
    ASSERT_EQ(sprites.splatDensity, 1);
    ASSERT_FALSE(sprites.splatFrames.empty());
    // A copy, since the set's own list may be filled anew when the density changes.
    const std::vector<int> delays = sprites.splatDelaysMs;
    // Read again by `drawFlying` after each change of density, which needs the frames to keep
    // their place in memory while their canvases are exchanged.
    const Picture& flying = sprites.splatFrames.front().picture;  // the same frame, whichever canvas it has
    const auto drawFlying = [&] {
        SDL_SetRenderDrawColor(testRenderer(), 255, 255, 255, 255);
        SDL_RenderClear(testRenderer());
        drawPicture(testRenderer(), flying, tomatoCanvas(flying, Vec2{480.0f, 270.0f}, 960));
        return readWindow();
    };
    const std::vector<Uint32> atOne = drawFlying();
    const Skins classic;

    // The window is now 1920 pixels wide, the width passed to `outerEdgeWidth`, while places are
    // still given on a canvas of 960. The set still holds the plain animation until
    // `holdPicturesToDraw` runs, so the order of these steps matters.
    useScale(2.0f);
    const double enlarged = outerEdgeWidth(drawFlying(), 1920);  // the plain canvas at 2, as it used to be
    holdPicturesToDraw(game->draw, sprites, classic);
    EXPECT_EQ(sprites.splatDensity, 2);
    // Twice the plain canvas, which is 146 wide.
    EXPECT_EQ(flying.canvasWidth, 292);
    EXPECT_EQ(sprites.splatDelaysMs, delays) << "the rules see the same animation";
    const double atTwo = outerEdgeWidth(drawFlying(), 1920);
    savePng("density-tomato-2");
    RecordProperty(
        "tomato edge width at 1, at 2, at 1 enlarged",
        std::to_string(outerEdgeWidth(atOne, 960)) + ", " + std::to_string(atTwo) + ", " + std::to_string(enlarged));
    // Widths are in real pixels. If the edge were 1.2 at 1 and 1.3 at 2, the first check would
    // allow up to 1.8 and the second would ask more than 1.95 of the enlarged one.
    EXPECT_LT(atTwo, outerEdgeWidth(atOne, 960) * 1.5) << "at 2 the outline stays about as sharp as at 1";
    EXPECT_GT(enlarged, atTwo * 1.5) << "the plain canvas enlarged is clearly softer";

    useScale(1.0f);
    holdPicturesToDraw(game->draw, sprites, classic);
    EXPECT_EQ(sprites.splatDensity, 1);
    EXPECT_EQ(compareWindows(atOne, drawFlying(), 960), "") << "back at 1, the very same pixels";
    sprites = SpriteSet{};
}

TEST_F(SpriteLoading, WithoutTheDenseAnimationADenseDisplayGetsThePlainOne) {
    FakeAssets assets;
    assets.addPicture("yorlidle.png", saveFolder);
    assets.addPicture("yorleat.png", saveFolder);
    // The real plain animation is borrowed from the embedded table, as `addPicture` makes only
    // still pictures.
    const EmbeddedAsset* plain = findEmbeddedAsset("tomato-splat.gif");
    ASSERT_NE(plain, nullptr);
    assets.bytes["tomato-splat.gif"].assign(plain->data, plain->data + plain->size);
    // The first three letters of a GIF and nothing after them: the entry is found, but decoding it
    // fails.
    assets.bytes["tomato-splat@2x.gif"] = {'G', 'I', 'F'};  // damaged

    SpriteDecoding decoding;
    // Set before the first step, so that the decoding asks for the dense animation from the start.
    decoding.splatDensity = 2;
    // The work is done in the condition: each call decodes one more piece. The table is rebuilt
    // every time, but the bytes it points to stay put.
    while (!decodeNextSprite(decoding, assets.table())) {
    }
    SpriteSet sprites;
    std::vector<Message> problems;
    // Still succeeds: a damaged dense animation is a problem to report, not a reason to fail, as
    // long as the plain one can stand in.
    ASSERT_TRUE(makeSpriteSet(testRenderer(), decoding.decoded, sprites, problems));
    EXPECT_EQ(sprites.splatFrames.size(), 119u);
    EXPECT_EQ(sprites.splatFrames.front().picture.canvasWidth, 146);
    // Counts the problems whose English text begins with `start`, leaving the rest of the line
    // open.
    const auto said = [&](const std::string& start) {
        return std::count_if(problems.begin(), problems.end(),
                             [&](const Message& line) { return english(line).rfind(start, 0) == 0; });
    };
    EXPECT_EQ(said("Could not load tomato-splat@2x.gif: "), 1);
    EXPECT_EQ(said("Could not load tomato-splat.gif"), 0);
    EXPECT_EQ(std::ranges::count_if(problems,
                                    [](const Message& line) {
                                        // The same stored message gives its German text here, so a
                                        // problem is not tied to one language when it is reported.
                                        return words(line, Language::German)
                                                   .starts_with("tomato-splat@2x.gif ließ sich nicht laden: ");
                                    }),
              1)
        << "on screen in the player's language";

    // Not tried again at each frame at 2; tried again, and said once more, after a stay at 1.
    problems.clear();
    keepSplatDensity(testRenderer(), assets.table(), sprites, 2, problems);
    // Nothing new is said: the set remembers from its making that the dense animation failed.
    EXPECT_TRUE(problems.empty());
    keepSplatDensity(testRenderer(), assets.table(), sprites, 1, problems);
    // The stay at 1 clears that memory, so asking for 2 tries the file again. Of the two calls in
    // a row, only one may report it.
    keepSplatDensity(testRenderer(), assets.table(), sprites, 2, problems);
    keepSplatDensity(testRenderer(), assets.table(), sprites, 2, problems);
    EXPECT_EQ(said("Could not load tomato-splat@2x.gif: "), 1);
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_EQ(sprites.splatFrames.front().picture.canvasWidth, 146) << "the animation at hand stays";
    sprites = SpriteSet{};
}
