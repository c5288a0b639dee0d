// The textures of Yorl in his three looks and of the tomato in its two looks, and the frames of
// the bursting-tomato animation. Loaded once after the splash and kept for the whole run; a
// look whose pair of pictures is incomplete stays unavailable and is drawn classic.
#pragma once

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <span>
#include <vector>

#include "assets/embedded_assets.h"

struct GifFrame {
    SDL_Texture* texture = nullptr;  // owned by the frame list
    int delayMs = 20;                // never below 20
    // The part of the frame that is not fully transparent, in texture pixels. Drawing only this
    // part looks the same and spares the renderer the empty rest of the 146 by 146 canvas,
    // which matters with hundreds of tomatoes on screen.
    SDL_Rect opaqueArea{};
};

// The painted part of one of the set's pictures, found when it was decoded.
struct OpaqueArea {
    SDL_Texture* texture = nullptr;
    SDL_Rect area{};
};

struct SpriteSet {
    SDL_Texture* yorlIdleTexture = nullptr;
    SDL_Texture* yorlEatTexture = nullptr;
    SDL_Texture* witchIdleTexture = nullptr;
    SDL_Texture* witchEatTexture = nullptr;
    SDL_Texture* skeletonIdleTexture = nullptr;
    SDL_Texture* skeletonEatTexture = nullptr;
    SDL_Texture* pumpkinInAirTexture = nullptr;
    SDL_Texture* pumpkinSplatTexture = nullptr;
    bool witchSpritesReady = false;
    bool skeletonSpritesReady = false;
    bool pumpkinSpritesReady = false;
    std::vector<GifFrame> splatFrames;
    std::vector<int> splatDelaysMs;  // the frames' delays again, for the rules that time them
    std::vector<OpaqueArea> opaqueAreas;  // one per loaded picture texture
};

// Fills the set from the given asset table (the embedded one in the game). Returns false,
// after printing why, when either of the two classic Yorl pictures is missing; the caller then
// ends start-up.
bool loadSpriteSet(SDL_Renderer* renderer, std::span<const EmbeddedAsset> table, SpriteSet& sprites);

// Turns decoded animation frames into textures and notes their delays. A frame that cannot
// become a texture is left out without a gap; delays of 20 ms or less become 20 ms.
void appendAnimationFrames(SDL_Renderer* renderer, const IMG_Animation& animation, SpriteSet& sprites);

// The smallest rectangle holding every pixel of the surface whose alpha is not zero; the whole
// surface when it has no alpha, an empty rectangle when it is entirely transparent.
SDL_Rect opaqueBounds(SDL_Surface* surface);

// The painted part of a picture of the set, or null when it is not one of them.
const SDL_Rect* opaqueAreaOf(const SpriteSet& sprites, SDL_Texture* texture);

// Destroys every texture that exists, in the shutdown order, and empties the set.
void releaseSpriteSet(SpriteSet& sprites);
