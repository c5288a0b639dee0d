/*
 * Turns a tomato's state into a picture, a place and an opacity, then draws it. drawTomato calls
 * tomatoLook, which gets the picture from tomatoPicture, finds its slot by comparing addresses and
 * takes its rectangle from tomatoCanvas. tomatoPictureCount, pictureInSlot and tomatoLook share
 * one numbering built on splatFrames and kOwnTomatoLooks, so a change to it must be made in all
 * three.
 */
#include "drawing/tomato_drawing.h"

#include <algorithm>
#include <array>

#include "drawing/palette.h"
#include "drawing/skin_pictures.h"

int tomatoOpacity(const Tomato& tomato, Uint64 frameNow) {
    if (tomato.phase != TomatoPhase::Fading) {
        return 255;
    }
    // Both times are unsigned, so frameNow must not lie before fadeStartedAt, or the difference
    // wraps to a huge value. 250 ms into the fade gives 0.75 * 255, cut to 191.
    const float elapsed = static_cast<float>(frameNow - tomato.fadeStartedAt) / 1000.0f;
    if (elapsed > 1.0f) {
        return 0;
    }
    return static_cast<int>((1.0f - elapsed) * 255.0f);
}

namespace {

// The tomato looks drawn with pictures of their own, in the looks table's order.
struct OwnTomatoLooks {
    std::array<int, kLookCount> looks{};
    int count = 0;
};
// Built at compile time. Tomato looks without pictures are left out, so they take up no slots.
constexpr OwnTomatoLooks kOwnTomatoLooks = [] {
    OwnTomatoLooks own;
    for (int look = 0; look < kLookCount; ++look) {
        if (kLooks[look].family == LookFamily::Tomato && kLooks[look].pictures.any()) {
            own.looks[static_cast<size_t>(own.count++)] = look;
        }
    }
    return own;
}();

}  // namespace

int tomatoPictureCount(const SpriteSet& sprites) {
    return static_cast<int>(sprites.splatFrames.size()) + 2 * kOwnTomatoLooks.count;
}

const Picture& pictureInSlot(const SpriteSet& sprites, int slot) {
    const int frames = static_cast<int>(sprites.splatFrames.size());
    if (slot < frames) {
        return sprites.splatFrames[static_cast<size_t>(slot)].picture;
    }
    // With 8 frames, slot 11 gives own = 3: the second look in the table, and, being odd, its
    // second picture. The slot must be below tomatoPictureCount; nothing here checks it.
    const int own = slot - frames;
    const LookPictures& pair = sprites.looks[static_cast<size_t>(kOwnTomatoLooks.looks[static_cast<size_t>(own / 2)])];
    return own % 2 == 0 ? pair.first : pair.second;
}

TomatoLook tomatoLook(const Tomato& tomato, const TomatoScene& scene) {
    TomatoLook look;
    look.picture = tomatoPicture(*scene.sprites, scene.skin, tomatoLanded(tomato), tomato.frameIndex);
    if (look.picture == nullptr) {
        return look;
    }
    const SpriteSet& sprites = *scene.sprites;
    const int frames = static_cast<int>(sprites.splatFrames.size());
    for (int own = 0; own < kOwnTomatoLooks.count; ++own) {
        const LookPictures& pair = sprites.looks[static_cast<size_t>(kOwnTomatoLooks.looks[static_cast<size_t>(own)])];
        // Matching by address works only on the pictures inside this SpriteSet, not on copies of
        // them.
        if (look.picture == &pair.first || look.picture == &pair.second) {
            look.slot = frames + 2 * own + (look.picture == &pair.second ? 1 : 0);
        }
    }
    if (look.slot < 0) {  // an animation frame, so there is at least one
        look.slot = std::clamp(tomato.frameIndex, 0, frames - 1);
    }
    look.canvas = tomatoCanvas(*look.picture, tomato.pos, scene.windowWidth);
    return look;
}

SDL_FRect tomatoCanvas(const Picture& picture, Vec2 centre, int windowWidth) {
    const float width = 0.16f * static_cast<float>(windowWidth);
    const float canvasWidth = static_cast<float>(picture.canvasWidth);
    const float canvasHeight = static_cast<float>(picture.canvasHeight);
    // A 400 by 300 canvas in a window 1000 wide becomes 160 by 120. A canvas without a size
    // becomes a square, which avoids dividing by zero.
    const float height = (canvasWidth > 0.0f && canvasHeight > 0.0f) ? canvasHeight * width / canvasWidth : width;
    return SDL_FRect{centre.x - width / 2.0f, centre.y - height / 2.0f, width, height};
}

void drawTomato(DrawContext& draw, const Tomato& tomato, const TomatoScene& scene) {
    const TomatoLook look = tomatoLook(tomato, scene);
    if (look.picture == nullptr) {
        // Without any picture the game still shows where tomatoes are.
        const SDL_FRect square{tomato.pos.x - 10.0f, tomato.pos.y - 10.0f, 20.0f, 20.0f};
        setDrawColour(draw.renderer, kTomatoStandIn);
        SDL_RenderFillRect(draw.renderer, &square);
        return;
    }
    // The texture is shared by every tomato, so a fade is set and undone around its draw.
    const int opacity = tomatoOpacity(tomato, scene.frameNow);
    if (opacity != 255) {
        SDL_SetTextureAlphaMod(look.picture->texture, static_cast<Uint8>(opacity));
    }
    drawPicture(draw.renderer, *look.picture, look.canvas);
    if (opacity != 255) {
        SDL_SetTextureAlphaMod(look.picture->texture, 255);
    }
}
