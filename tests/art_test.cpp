// The embedded pictures: their format, the tomato animation's timing, and that every Yorl pose
// is drawn over the figure that clicks are tested against, so what the player sees is what
// the hit test hits.
#include <SDL3_image/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "assets/embedded_assets.h"
#include "assets/sprite_set.h"
#include "assets/picture_alpha.h"
#include "rules/hit_test.h"

namespace {

SDL_Surface* decode(const char* name) {
    const EmbeddedAsset* row = findEmbeddedAsset(name);
    if (row == nullptr) {
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load_IO(SDL_IOFromConstMem(row->data, row->size), true);
    if (loaded == nullptr) {
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurface(loaded, SDL_PIXELFORMAT_RGBA32);
    SDL_DestroySurface(loaded);
    return rgba;
}

Uint8 alphaAt(const SDL_Surface* s, float x, float y) {
    const int ix = std::clamp(static_cast<int>(x), 0, s->w - 1);
    const int iy = std::clamp(static_cast<int>(y), 0, s->h - 1);
    return static_cast<const Uint8*>(s->pixels)[iy * s->pitch + ix * 4 + 3];
}

// Yorl's hit figure grown by `grow` pixels on every side, on a canvas of w by h.
bool insideGrownFigure(float px, float py, float w, float h, float grow) {
    const float hx = px - 0.5f * w, hy = py - 0.23f * h, hr = 0.045f * w + grow;
    if (hx * hx + hy * hy <= hr * hr)
        return true;
    if (px >= 0.425f * w - grow && px <= 0.575f * w + grow && py >= 0.39f * h - grow && py <= 0.68f * h + grow) {
        return true;
    }
    const float r = 0.012f * w + grow;
    const float limbs[4][4] = {{0.43f, 0.43f, 0.34f, 0.57f},
                               {0.57f, 0.43f, 0.66f, 0.57f},
                               {0.45f, 0.68f, 0.40f, 0.91f},
                               {0.55f, 0.68f, 0.60f, 0.91f}};
    for (const auto& l : limbs) {
        if (pointNearSegment(px, py, l[0] * w, l[1] * h, l[2] * w, l[3] * h, r))
            return true;
    }
    return false;
}

const char* const kYorlPoses[] = {
    "yorlidle.png",
    "yorleat.png",
    "yorlwalkl.png",
    "yorlwalkr.png",
    "skins/yorl/witch/witch_yorlidle.png",
    "skins/yorl/witch/witch_yorleat.png",
    "skins/yorl/skeleton/skele-yorl.png",
    "skins/yorl/skeleton/skele-yorleat.png",
};

}  // namespace

TEST(Art, EveryPngIsEightBitRgba) {
    size_t total = 0;
    for (const EmbeddedAsset& row : embeddedAssetTable()) {
        total += row.size;
        const std::string name = row.name;
        if (!name.ends_with(".png"))
            continue;
        ASSERT_GT(row.size, 33u);
        // IHDR: width and height at bytes 16..23, bit depth at 24, colour type at 25.
        EXPECT_EQ(row.data[24], 8) << name;
        EXPECT_EQ(row.data[25], 6) << name << " is not RGBA";
        const auto be32 = [&](int at) {
            return (row.data[at] << 24) | (row.data[at + 1] << 16) | (row.data[at + 2] << 8) | row.data[at + 3];
        };
        if (name == "icon.png") {
            EXPECT_EQ(be32(16), 64);
            EXPECT_EQ(be32(20), 64);
        } else {
            EXPECT_EQ(be32(16), 1920) << name;
            EXPECT_EQ(be32(20), 1080) << name;
        }
    }
    EXPECT_LT(total, 1500u * 1024u) << "the embedded store stays small";
}

TEST(Art, TomatoAnimationScoresAtFrame105AfterSixPointSevenSeconds) {
    const EmbeddedAsset* row = findEmbeddedAsset("tomato-splat.gif");
    ASSERT_NE(row, nullptr);
    IMG_Animation* animation = IMG_LoadAnimation_IO(SDL_IOFromConstMem(row->data, row->size), true);
    ASSERT_NE(animation, nullptr) << SDL_GetError();
    EXPECT_EQ(animation->w, 146);
    EXPECT_EQ(animation->h, 146);
    ASSERT_EQ(animation->count, 119);
    for (int i = 0; i < animation->count; ++i) {
        EXPECT_GE(animation->delays[i], 50) << i;
        EXPECT_LE(animation->delays[i], 500) << i;
    }
    EXPECT_EQ(std::accumulate(animation->delays, animation->delays + 119, 0), 7600);
    EXPECT_EQ(std::accumulate(animation->delays, animation->delays + 105, 0), 6700);

    // Frame 0 is the tomato close by, about the size of Yorl's head in play (at most about 45 % of
    // the canvas wide), the middle frames smaller, the last a splat in the middle.
    const SDL_Rect first = opaqueBounds(animation->frames[0]);
    EXPECT_LE(first.w, 146 * 46 / 100) << "frame 0 is " << first.w << " pixels wide";
    EXPECT_GE(first.w, 146 * 35 / 100);
    auto opaqueCount = [&](int frame) {
        SDL_Surface* s = SDL_ConvertSurface(animation->frames[frame], SDL_PIXELFORMAT_RGBA32);
        int count = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                count += alphaAt(s, x, y) > 0;
        SDL_DestroySurface(s);
        return count;
    };
    EXPECT_GT(opaqueCount(0), 3 * opaqueCount(90));
    EXPECT_GT(opaqueCount(118), 0);
    IMG_FreeAnimation(animation);
}

TEST(Art, TheDenseAnimationIsTheSameAnimationAtTwiceThePixels) {
    IMG_Animation* animations[2] = {};
    for (int k = 0; k < 2; ++k) {
        const EmbeddedAsset* row = findEmbeddedAsset(k == 0 ? "tomato-splat.gif" : "tomato-splat@2x.gif");
        ASSERT_NE(row, nullptr);
        animations[k] = IMG_LoadAnimation_IO(SDL_IOFromConstMem(row->data, row->size), true);
        ASSERT_NE(animations[k], nullptr) << SDL_GetError();
    }
    const IMG_Animation& plain = *animations[0];
    const IMG_Animation& dense = *animations[1];
    EXPECT_EQ(dense.w, 2 * plain.w);
    EXPECT_EQ(dense.h, 2 * plain.h);
    ASSERT_EQ(dense.count, plain.count);
    EXPECT_TRUE(std::equal(plain.delays, plain.delays + plain.count, dense.delays)) << "the rules time either alike";
    for (int frame : {0, 50, 99, 104, 118}) {
        const SDL_Rect a = opaqueBounds(plain.frames[frame]);
        const SDL_Rect b = opaqueBounds(dense.frames[frame]);
        EXPECT_NEAR(b.x, 2 * a.x, 3) << frame;
        EXPECT_NEAR(b.y, 2 * a.y, 3) << frame;
        EXPECT_NEAR(b.w, 2 * a.w, 4) << frame;
        EXPECT_NEAR(b.h, 2 * a.h, 4) << frame;
    }
    IMG_FreeAnimation(animations[0]);
    IMG_FreeAnimation(animations[1]);
}

TEST(Art, YorlIsDrawnOverHisHitFigure) {
    for (const char* name : kYorlPoses) {
        SDL_Surface* s = decode(name);
        ASSERT_NE(s, nullptr) << name;
        const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
        // Points spread over every shape of the figure are painted.
        const float hr = 0.045f * w * 0.8f;
        for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, {hr, 0.0f}, {-hr, 0.0f}, {0.0f, hr}, {0.0f, -hr}}) {
            EXPECT_GT(alphaAt(s, 0.5f * w + dx, 0.23f * h + dy), 128) << name << " head";
        }
        for (float fx = 0.43f; fx <= 0.571f; fx += 0.035f) {
            for (float fy = 0.40f; fy <= 0.671f; fy += 0.045f) {
                EXPECT_GT(alphaAt(s, fx * w, fy * h), 128) << name << " body " << fx << "," << fy;
            }
        }
        const float limbs[4][4] = {{0.43f, 0.43f, 0.34f, 0.57f},
                                   {0.57f, 0.43f, 0.66f, 0.57f},
                                   {0.45f, 0.68f, 0.40f, 0.91f},
                                   {0.55f, 0.68f, 0.60f, 0.91f}};
        for (const auto& l : limbs) {
            for (float t = 0.0f; t <= 1.0f; t += 0.25f) {
                EXPECT_GT(alphaAt(s, (l[0] + t * (l[2] - l[0])) * w, (l[1] + t * (l[3] - l[1])) * h), 128)
                    << name << " limb at t = " << t;
            }
        }
        // The empty canvas and the sky above his head are clear.
        for (const auto& [fx, fy] :
             {std::pair{0.0f, 0.0f}, {0.999f, 0.0f}, {0.0f, 0.999f}, {0.999f, 0.999f}, {0.5f, 0.1f}}) {
            EXPECT_EQ(alphaAt(s, fx * w, fy * h), 0) << name << " at " << fx << "," << fy;
        }
        SDL_DestroySurface(s);
    }
}

// What looks clickable is clickable: for every pose, at least 95 % of the painted pixels lie
// inside the hit figure grown by 0.005 of the box width, and the figure is at least 85 %
// painted. Prints the figures for every pose and the worst of them.
TEST(Art, WhatYouSeeIsWhatYouHit) {
    double worstInside = 1.0, worstCovered = 1.0;
    std::string worstInsidePose, worstCoveredPose;
    for (const char* name : kYorlPoses) {
        SDL_Surface* s = decode(name);
        ASSERT_NE(s, nullptr) << name;
        const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
        long painted = 0, inside = 0, figure = 0, covered = 0;
        for (int y = 0; y < s->h; y += 2) {
            for (int x = 0; x < s->w; x += 2) {
                const bool opaque = alphaAt(s, x, y) >= 128;
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                if (insideGrownFigure(px, py, w, h, 0.0f)) {
                    ++figure;
                    covered += opaque;
                }
                if (opaque) {
                    ++painted;
                    inside += insideGrownFigure(px, py, w, h, 0.005f * w);
                }
            }
        }
        const double insideShare = static_cast<double>(inside) / static_cast<double>(painted);
        const double coveredShare = static_cast<double>(covered) / static_cast<double>(figure);
        std::printf("%-40s %6.2f%% of the painted pixels on the figure, %6.2f%% of the figure painted\n", name,
                    insideShare * 100.0, coveredShare * 100.0);
        EXPECT_GE(insideShare, 0.95) << name;
        EXPECT_GE(coveredShare, 0.85) << name;
        if (insideShare < worstInside) {
            worstInside = insideShare;
            worstInsidePose = name;
        }
        if (coveredShare < worstCovered) {
            worstCovered = coveredShare;
            worstCoveredPose = name;
        }
        SDL_DestroySurface(s);
    }
    std::printf("worst: %s with %.2f%% on the figure; %s with %.2f%% of the figure painted\n", worstInsidePose.c_str(),
                worstInside * 100.0, worstCoveredPose.c_str(), worstCovered * 100.0);
}

// The parts a player aims at are drawn where clicks score: the head, the body, the hands at the
// ends of the arms and the shoes at the ends of the legs, in every look.
TEST(Art, ClicksOnHandsShoesHeadAndBodyScore) {
    const float points[][2] = {{0.5f, 0.23f},  {0.5f, 0.52f},  {0.34f, 0.57f},  {0.66f, 0.57f},
                               {0.40f, 0.91f}, {0.60f, 0.91f}, {0.385f, 0.50f}, {0.575f, 0.795f}};
    for (const char* name : kYorlPoses) {
        SDL_Surface* s = decode(name);
        ASSERT_NE(s, nullptr) << name;
        const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
        for (const auto& p : points) {
            EXPECT_GE(alphaAt(s, p[0] * w, p[1] * h), 128) << name << " draws " << p[0] << "," << p[1];
            EXPECT_TRUE(hitYorl(p[0] * w, p[1] * h, 0.0f, 0.0f, w, h)) << name << " scores at " << p[0] << "," << p[1];
        }
        SDL_DestroySurface(s);
    }
}
