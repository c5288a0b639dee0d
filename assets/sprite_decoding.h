// The game's pictures decoded a step at a time: classic Yorl's two, each look's pair in the
// looks table's order, then the tomato animation, one step a splash frame, so that start-up
// shows the splash while it decodes instead of waiting. Uses no renderer.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "base/texts.h"
#include "assets/animation_frames.h"
#include "assets/decoded_picture.h"
#include "assets/embedded_assets.h"
#include "base/looks.h"

struct DecodedSprites {
    DecodedPicture yorlIdle, yorlEat;
    std::array<std::array<DecodedPicture, 2>, kLookCount> looks;  // each look's pair, as in SpriteSet
    DecodedAnimation animation;
    int splatDensity = 1;                     // as in SpriteSet
    std::vector<Message> animationNotes;  // the denser canvas could not be decoded: the plain one was
    Message animationError;               // set when the animation could not be decoded
};

// Decoding one picture (or the animation) a step, so that start-up can spread it over the
// splash's frames instead of waiting for it. Uses no renderer.
struct SpriteDecoding {
    int nextStep = 0;
    int splatDensity = 1;  // which of the animation's canvases to decode (see splatDensityFor)
    DecodedSprites decoded;
};

// Decodes the next picture from the table (the embedded one in the game); true once every
// picture has been decoded.
bool decodeNextSprite(SpriteDecoding& decoding, std::span<const EmbeddedAsset> table,
                      PictureKeeping keeping = PictureKeeping::PaintedPart);

// Every step at once.
DecodedSprites decodeSprites(std::span<const EmbeddedAsset> table,
                             PictureKeeping keeping = PictureKeeping::PaintedPart);
