/*
 * Turns an equipped look into pictures held by the sprite set. ownPictures is the gate that the
 * Yorl and tomato choosers ask first; when it returns null they fall back to the classic pictures
 * or the splat animation. The results point into the set passed in, so they must not outlive it.
 */
#include "drawing/skin_pictures.h"

#include <algorithm>

const LookPictures* ownPictures(const SpriteSet& sprites, int look) {
    if (look < 0 || look >= kLookCount) {
        return nullptr;  // a look this version does not know is drawn classic
    }
    const LookPictures& pictures = sprites.looks[static_cast<size_t>(look)];
    return pictures.ready ? &pictures : nullptr;
}

const Picture& yorlPicture(const SpriteSet& sprites, YorlSkin skin, bool eating) {
    if (const LookPictures* own = ownPictures(sprites, lookIndex(skin))) {
        return eating ? own->second : own->first;
    }
    return eating ? sprites.yorlEat : sprites.yorlIdle;
}

const GifFrame* tomatoFrame(const SpriteSet& sprites, TomatoSkin skin, int frameIndex) {
    if (ownPictures(sprites, lookIndex(skin)) != nullptr || sprites.splatFrames.empty()) {
        return nullptr;
    }
    // The empty case has returned above, so the clamp's bounds are in order: with 5 frames, index
    // 9 gives frame 4 and -1 gives frame 0.
    const int last = static_cast<int>(sprites.splatFrames.size()) - 1;
    return &sprites.splatFrames[static_cast<size_t>(std::clamp(frameIndex, 0, last))];
}

const Picture* tomatoPicture(const SpriteSet& sprites, TomatoSkin skin, bool landed, int frameIndex) {
    if (const LookPictures* own = ownPictures(sprites, lookIndex(skin))) {
        return landed ? &own->second : &own->first;
    }
    const GifFrame* frame = tomatoFrame(sprites, skin, frameIndex);
    return frame ? &frame->picture : nullptr;
}

SkinPicturesReady skinPicturesReady(const SpriteSet& sprites) {
    SkinPicturesReady ready;
    for (int look = 0; look < kLookCount; ++look) {
        // A look that names no pictures counts as ready, since it has nothing to wait for.
        ready.byLook[static_cast<size_t>(look)] =
            !kLooks[look].pictures.any() || sprites.looks[static_cast<size_t>(look)].ready;
    }
    return ready;
}
