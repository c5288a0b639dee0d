// The pictures of classic Yorl, the pair of pictures of each look that has its own (see
// base/looks.h), and the frames of the bursting-tomato animation, at one of two densities, as
// textures. They are decoded first (assets/sprite_decoding.h), a step at a time during the splash,
// and made into textures here once they all are. A look whose pair of pictures is incomplete
// stays unavailable and is drawn classic.
#pragma once

#include <SDL3/SDL.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "base/texts.h"
#include "assets/animation_frames.h"
#include "assets/decoded_picture.h"
#include "assets/embedded_assets.h"
#include "assets/picture.h"
#include "assets/sdl_handles.h"
#include "assets/sprite_decoding.h"
#include "base/looks.h"

// A frame of the tomato's animation; how long each shows is `SpriteSet::splatDelaysMs`, which
// the rules read to time a splat.
struct GifFrame {
    Picture picture;  // every frame shares the animation's one texture
};

// A look's own pictures: Yorl idle and eating, or a tomato in the air and burst.
struct LookPictures {
    Picture first;
    Picture second;
    bool ready = false;  // both pictures are there; otherwise the look is drawn classic
};

struct SpriteSet {
    Picture yorlIdle;
    Picture yorlEat;
    std::array<LookPictures, kLookCount> looks;  // by row of the looks table; empty for looks without pictures
    // The textures of each look's pair, held while the look is worn (see keepWornLookPictures).
    std::array<std::array<TextureHandle, 2>, kLookCount> lookTextures;
    std::vector<GifFrame> splatFrames;
    std::vector<int> splatDelaysMs;  // each frame's delay, never below 20 ms, for the rules that time them
    // The density the animation was last held at: its canvas is this many times 146 pixels a
    // side, or the plain one where that one could not be made.
    int splatDensity = 1;
    std::vector<TextureHandle> splatTextures;  // the animation's (one when its frames are packed)
    std::vector<TextureHandle> owned;          // every other texture the set made; they go with the set
};

// Makes the textures and fills the set; what is missing is described in `problems`, one line
// each, for the caller to print. Returns false when either of the two classic Yorl pictures is
// missing; the caller then ends start-up. The decoded pixels are freed as their textures are
// made.
bool makeSpriteSet(SDL_Renderer* renderer, DecodedSprites& decoded, SpriteSet& sprites,
                   std::vector<Message>& problems);

// The animation's part of the above: its frames become textures (one texture when packed).
void makeAnimation(SDL_Renderer* renderer, DecodedAnimation& decoded, SpriteSet& sprites);

// Both steps at once, on the calling thread, printing the problems on standard error.
bool loadSpriteSet(SDL_Renderer* renderer, std::span<const EmbeddedAsset> table, SpriteSet& sprites,
                   PictureKeeping keeping = PictureKeeping::PaintedPart);

// The same pictures, borrowing the textures of `sprites`, which must outlive the copy: for
// tests and benchmarks that share one decoded set between many game records.
SpriteSet borrowSprites(const SpriteSet& sprites);
