#include "assets/sprite_set.h"

#include <algorithm>
#include <string>

#include "base/log.h"

namespace {

const char* const kSplatAnimationName = "tomato-splat.gif";

void destroyTexture(SDL_Texture*& texture) {
    if (texture != nullptr) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
}

// Decodes a picture of the set into a texture and notes its painted part.
SDL_Texture* loadPicture(SDL_Renderer* renderer, std::span<const EmbeddedAsset> table, const char* name,
                         std::vector<OpaqueArea>& areas) {
    SDL_Surface* surface = mqLoadSurfaceFrom(table, name);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture != nullptr) {
        areas.push_back(OpaqueArea{texture, opaqueBounds(surface)});
    }
    SDL_DestroySurface(surface);
    return texture;
}

IMG_Animation* loadSplatAnimation(std::span<const EmbeddedAsset> table) {
    const EmbeddedAsset* row = mqFindAssetIn(table, kSplatAnimationName);
    if (row == nullptr) {
        return IMG_LoadAnimation(kSplatAnimationName);
    }
    SDL_IOStream* stream = SDL_IOFromConstMem(row->data, static_cast<size_t>(row->size));
    if (stream == nullptr) {
        return nullptr;
    }
    return IMG_LoadAnimation_IO(stream, true);
}

}  // namespace

SDL_Rect opaqueBounds(SDL_Surface* surface) {
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format)) {
        return SDL_Rect{0, 0, surface->w, surface->h};
    }
    // Decoded PNGs usually come in this layout already; only others need a converted copy.
    const bool converted = surface->format != SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* rgba = converted ? SDL_ConvertSurface(surface, SDL_PIXELFORMAT_RGBA32) : surface;
    if (rgba == nullptr || !SDL_LockSurface(rgba)) {
        if (converted && rgba != nullptr) {
            SDL_DestroySurface(rgba);
        }
        return SDL_Rect{0, 0, surface->w, surface->h};
    }
    int left = rgba->w, top = rgba->h, right = -1, bottom = -1;
    for (int y = 0; y < rgba->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    SDL_UnlockSurface(rgba);
    if (converted) {
        SDL_DestroySurface(rgba);
    }
    if (right < 0) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

void appendAnimationFrames(SDL_Renderer* renderer, const IMG_Animation& animation, SpriteSet& sprites) {
    for (int i = 0; i < animation.count; ++i) {
        SDL_Texture* texture = animation.frames[i]
                                   ? SDL_CreateTextureFromSurface(renderer, animation.frames[i])
                                   : nullptr;
        if (texture == nullptr) {
            continue;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        const int delay = animation.delays ? animation.delays[i] : 0;
        sprites.splatFrames.push_back(GifFrame{texture, std::max(delay, 20), opaqueBounds(animation.frames[i])});
        sprites.splatDelaysMs.push_back(sprites.splatFrames.back().delayMs);
    }
}

bool loadSpriteSet(SDL_Renderer* renderer, std::span<const EmbeddedAsset> table, SpriteSet& sprites) {
    sprites.yorlIdleTexture = loadPicture(renderer, table, "yorlidle.png", sprites.opaqueAreas);
    sprites.yorlEatTexture = loadPicture(renderer, table, "yorleat.png", sprites.opaqueAreas);
    if (sprites.yorlIdleTexture == nullptr || sprites.yorlEatTexture == nullptr) {
        sayError(std::string("Could not load Yorl's images: ") + SDL_GetError());
        return false;
    }

    sprites.witchIdleTexture = loadPicture(renderer, table, "skins/yorl/witch/witch_yorlidle.png", sprites.opaqueAreas);
    sprites.witchEatTexture = loadPicture(renderer, table, "skins/yorl/witch/witch_yorleat.png", sprites.opaqueAreas);
    sprites.skeletonIdleTexture = loadPicture(renderer, table, "skins/yorl/skeleton/skele-yorl.png", sprites.opaqueAreas);
    sprites.skeletonEatTexture = loadPicture(renderer, table, "skins/yorl/skeleton/skele-yorleat.png", sprites.opaqueAreas);
    sprites.pumpkinInAirTexture = loadPicture(renderer, table, "skins/tomato/halloween/pumpkininair.png", sprites.opaqueAreas);
    sprites.pumpkinSplatTexture = loadPicture(renderer, table, "skins/tomato/halloween/pumpkinsplat.png", sprites.opaqueAreas);

    sprites.witchSpritesReady = sprites.witchIdleTexture && sprites.witchEatTexture;
    sprites.skeletonSpritesReady = sprites.skeletonIdleTexture && sprites.skeletonEatTexture;
    sprites.pumpkinSpritesReady = sprites.pumpkinInAirTexture && sprites.pumpkinSplatTexture;

    for (SDL_Texture* texture : {sprites.yorlIdleTexture, sprites.yorlEatTexture,
                                 sprites.witchIdleTexture, sprites.witchEatTexture,
                                 sprites.skeletonIdleTexture, sprites.skeletonEatTexture,
                                 sprites.pumpkinInAirTexture, sprites.pumpkinSplatTexture}) {
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }

    if (!sprites.witchSpritesReady) {
        sayError("Witch Yorl sprites could not be loaded.");
    }
    if (!sprites.skeletonSpritesReady) {
        sayError("Skeleton Yorl sprites could not be loaded.");
    }
    if (!sprites.pumpkinSpritesReady) {
        sayError("Pumpkin Tomato sprites could not be loaded.");
    }

    IMG_Animation* animation = loadSplatAnimation(table);
    if (animation == nullptr) {
        sayError(std::string("Could not load tomato-splat.gif: ") + SDL_GetError());
        return true;
    }
    appendAnimationFrames(renderer, *animation, sprites);
    IMG_FreeAnimation(animation);
    return true;
}

void releaseSpriteSet(SpriteSet& sprites) {
    for (GifFrame& frame : sprites.splatFrames) {
        destroyTexture(frame.texture);
    }
    sprites.splatFrames.clear();
    sprites.splatDelaysMs.clear();
    destroyTexture(sprites.yorlIdleTexture);
    destroyTexture(sprites.yorlEatTexture);
    destroyTexture(sprites.witchIdleTexture);
    destroyTexture(sprites.witchEatTexture);
    destroyTexture(sprites.skeletonIdleTexture);
    destroyTexture(sprites.skeletonEatTexture);
    destroyTexture(sprites.pumpkinInAirTexture);
    destroyTexture(sprites.pumpkinSplatTexture);
    sprites.witchSpritesReady = false;
    sprites.skeletonSpritesReady = false;
    sprites.pumpkinSpritesReady = false;
    sprites.opaqueAreas.clear();
}

const SDL_Rect* opaqueAreaOf(const SpriteSet& sprites, SDL_Texture* texture) {
    for (const OpaqueArea& entry : sprites.opaqueAreas) {
        if (entry.texture == texture) {
            return &entry.area;
        }
    }
    return nullptr;
}
