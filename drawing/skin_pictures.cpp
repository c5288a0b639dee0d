#include "drawing/skin_pictures.h"

#include <algorithm>

const Picture& yorlPicture(const SpriteSet& sprites, YorlSkin skin, bool eating) {
    if (skin == YorlSkin::Witch && sprites.witchSpritesReady) {
        return eating ? sprites.witchEat : sprites.witchIdle;
    }
    if (skin == YorlSkin::Skeleton && sprites.skeletonSpritesReady) {
        return eating ? sprites.skeletonEat : sprites.skeletonIdle;
    }
    return eating ? sprites.yorlEat : sprites.yorlIdle;
}

const GifFrame* tomatoFrame(const SpriteSet& sprites, TomatoSkin skin, int frameIndex) {
    if ((skin == TomatoSkin::Pumpkin && sprites.pumpkinSpritesReady) || sprites.splatFrames.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(sprites.splatFrames.size()) - 1;
    return &sprites.splatFrames[static_cast<size_t>(std::clamp(frameIndex, 0, last))];
}

const Picture* tomatoPicture(const SpriteSet& sprites, TomatoSkin skin, bool landed, int frameIndex) {
    if (skin == TomatoSkin::Pumpkin && sprites.pumpkinSpritesReady) {
        return landed ? &sprites.pumpkinSplat : &sprites.pumpkinInAir;
    }
    const GifFrame* frame = tomatoFrame(sprites, skin, frameIndex);
    return frame ? &frame->picture : nullptr;
}

SkinPicturesReady skinPicturesReady(const SpriteSet& sprites) {
    return SkinPicturesReady{sprites.witchSpritesReady, sprites.skeletonSpritesReady, sprites.pumpkinSpritesReady};
}
