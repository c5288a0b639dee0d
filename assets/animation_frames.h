// The bursting tomato's animation, decoded from its GIF at one of two densities: each frame cut
// down to its painted part, and every frame packed onto one sheet, so that the whole animation is
// one texture.
#pragma once

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <span>
#include <string>
#include <vector>

#include "base/texts.h"
#include "assets/decoded_picture.h"
#include "assets/embedded_assets.h"
#include "assets/sdl_handles.h"

struct DecodedAnimation {
    std::vector<DecodedPicture> frames;  // their pixels are in `frameSheet` when it is set
    SurfaceHandle frameSheet;            // every frame's painted part, packed
    std::vector<int> delaysMs;
};

// The tomato animation is drawn about as wide as its canvas at a scale of 1. Where each layout
// unit is more than one pixel it is drawn from the canvas twice as large, so that it stays as
// sharp as at 1 instead of being enlarged; at 1 and below, from the canvas it always had.
int splatDensityFor(float drawScale);

// The animation's canvas at `density` (1 or 2), from the table, else from a file of that name;
// null when it cannot be decoded (SDL's error says why). The caller frees it.
IMG_Animation* decodeSplatAnimation(std::span<const EmbeddedAsset> table, int density);

// "Could not load tomato-splat.gif: <why>", or the dense one's name; `why` is a field named
// "reason".
Message animationNotLoaded(int density, const TextField& why);

// Decoded animation frames, cut and packed the same way. A frame that could not be decoded is
// left out without a gap; delays of 20 ms or less become 20 ms.
void decodeAnimationFrames(const IMG_Animation& animation, PictureKeeping keeping, DecodedAnimation& decoded);
