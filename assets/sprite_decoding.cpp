#include "assets/sprite_decoding.h"

#include <algorithm>

namespace {

// The pictures decoded one a step: classic Yorl's two, then each look's pair in the looks
// table's order. Only the tomato pictures are drawn over each other, so only theirs have runs.
struct Wanted {
    DecodedPicture* picture;
    const char* name;
    RowRuns runs;
};

constexpr int kLookPictureCount = [] {
    int count = 0;
    for (const Look& look : kLooks) {
        count += look.pictures.any() ? 2 : 0;
    }
    return count;
}();
constexpr int kPictureSteps = 2 + kLookPictureCount;

Wanted wantedAt(DecodedSprites& d, int step) {
    if (step == 0) {
        return {&d.yorlIdle, "yorlidle.png", RowRuns::Skip};
    }
    if (step == 1) {
        return {&d.yorlEat, "yorleat.png", RowRuns::Skip};
    }
    int pictureStep = step - 2;
    for (int look = 0; look < kLookCount; ++look) {
        const Look& row = kLooks[look];
        if (!row.pictures.any()) {
            continue;
        }
        if (pictureStep < 2) {
            const RowRuns runs = row.family == LookFamily::Tomato ? RowRuns::Measure : RowRuns::Skip;
            return {&d.looks[static_cast<size_t>(look)][static_cast<size_t>(pictureStep)],
                    pictureStep == 0 ? row.pictures.first : row.pictures.second, runs};
        }
        pictureStep -= 2;
    }
    return {nullptr, nullptr, RowRuns::Skip};
}

}  // namespace

bool decodeNextSprite(SpriteDecoding& decoding, std::span<const EmbeddedAsset> table, PictureKeeping keeping) {
    DecodedSprites& d = decoding.decoded;
    if (decoding.nextStep < kPictureSteps) {
        const Wanted picture = wantedAt(d, decoding.nextStep);
        *picture.picture = decodePicture(table, picture.name, keeping, picture.runs);
    } else if (decoding.nextStep == kPictureSteps) {
        d.splatDensity = decoding.splatDensity;
        IMG_Animation* animation = decodeSplatAnimation(table, d.splatDensity);
        if (animation == nullptr && d.splatDensity != 1) {
            // The denser canvas is only sharper: the game goes on with the one it always had.
            // (Still noted as asked for at its density: it is not tried again at every frame.)
            d.animationNotes.push_back(animationNotLoaded(d.splatDensity, {"reason", SDL_GetError()}));
            animation = decodeSplatAnimation(table, 1);
        }
        if (animation == nullptr) {
            d.animationError = animationNotLoaded(1, {"reason", SDL_GetError()});
        } else {
            decodeAnimationFrames(*animation, keeping, d.animation);
            IMG_FreeAnimation(animation);
        }
    }
    decoding.nextStep = std::min(decoding.nextStep + 1, kPictureSteps + 1);
    return decoding.nextStep > kPictureSteps;
}

DecodedSprites decodeSprites(std::span<const EmbeddedAsset> table, PictureKeeping keeping) {
    SpriteDecoding decoding;
    while (!decodeNextSprite(decoding, table, keeping)) {
    }
    return std::move(decoding.decoded);
}
