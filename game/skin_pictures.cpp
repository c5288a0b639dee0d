/*
 * Picks textures by testing the equipped skin together with its ready flag, so a skin that is not
 * ready falls through to the classic pictures. For a ready pumpkin tomatoFrame gives null and
 * tomatoPicture the texture; otherwise both work from the same animation frame.
 */
#include "game/skin_pictures.h"

#include <algorithm>

SDL_Texture* yorlPicture(const SpriteSet& sprites, YorlSkin skin, bool eating) {
    if (skin == YorlSkin::Witch && sprites.witchSpritesReady) {
        return eating ? sprites.witchEatTexture : sprites.witchIdleTexture;
    }
    if (skin == YorlSkin::Skeleton && sprites.skeletonSpritesReady) {
        return eating ? sprites.skeletonEatTexture : sprites.skeletonIdleTexture;
    }
    return eating ? sprites.yorlEatTexture : sprites.yorlIdleTexture;
}

const GifFrame* tomatoFrame(const SpriteSet& sprites, TomatoSkin skin, int frameIndex) {
    if ((skin == TomatoSkin::Pumpkin && sprites.pumpkinSpritesReady) || sprites.splatFrames.empty()) {
        return nullptr;
    }
    // There is at least one frame here, so the bounds are valid: with 8 frames, index 12 gives
    // frame 7.
    const int last = static_cast<int>(sprites.splatFrames.size()) - 1;
    return &sprites.splatFrames[static_cast<size_t>(std::clamp(frameIndex, 0, last))];
}

SDL_Texture* tomatoPicture(const SpriteSet& sprites, TomatoSkin skin, bool landed, int frameIndex) {
    if (skin == TomatoSkin::Pumpkin && sprites.pumpkinSpritesReady) {
        return landed ? sprites.pumpkinSplatTexture : sprites.pumpkinInAirTexture;
    }
    const GifFrame* frame = tomatoFrame(sprites, skin, frameIndex);
    return frame ? frame->texture : nullptr;
}

SkinPicturesReady skinPicturesReady(const SpriteSet& sprites) {
    // The values are matched by position, so their order has to follow the struct's fields.
    return SkinPicturesReady{sprites.witchSpritesReady, sprites.skeletonSpritesReady, sprites.pumpkinSpritesReady};
}
