// The pictures of classic Yorl, the pair of pictures of each look that has its own (see
// base/looks.h), and the frames of the bursting-tomato animation, at one of two densities.
// Decoding is split from making textures: the pictures are decoded a step at a time during the
// splash, and the textures are made once they all are. A look whose pair of pictures is incomplete
// stays unavailable and is drawn classic.
#pragma once

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "assets/embedded_assets.h"
#include "assets/picture.h"
#include "assets/sdl_handles.h"
#include "base/looks.h"

struct GifFrame {
    Picture picture;   // every frame shares the animation's one texture
    int delayMs = 20;  // never below 20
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
    std::vector<int> splatDelaysMs;  // the frames' delays again, for the rules that time them
    // The density the animation was last held at: its canvas is this many times 146 pixels a
    // side, or the plain one where that one could not be made.
    int splatDensity = 1;
    std::vector<TextureHandle> splatTextures;  // the animation's (one when its frames are packed)
    std::vector<TextureHandle> owned;          // every other texture the set made; they go with the set
};

// The tomato animation is drawn about as wide as its canvas at a scale of 1. Where each layout
// unit is more than one pixel it is drawn from the canvas twice as large, so that it stays as
// sharp as at 1 instead of being enlarged; at 1 and below, from the canvas it always had.
int splatDensityFor(float drawScale);

// How much of each picture is kept. The game keeps the painted part and packs the animation's
// frames into one texture; tests keep whole canvases to prove that this looks the same.
enum class PictureKeeping { PaintedPart, WholeCanvas };

// A picture decoded and cut, ready to become a texture.
struct DecodedPicture {
    SurfaceHandle surface;  // null when it could not be decoded
    Picture layout;         // everything but the texture
    std::string error;      // why it could not be decoded
};

struct DecodedSprites {
    DecodedPicture yorlIdle, yorlEat;
    std::array<std::array<DecodedPicture, 2>, kLookCount> looks;  // each look's pair, as in SpriteSet
    std::vector<DecodedPicture> frames;                           // their pixels are in `frameSheet` when it is set
    SurfaceHandle frameSheet;                                     // every frame's painted part, packed
    std::vector<int> delaysMs;
    int splatDensity = 1;                     // as in SpriteSet
    std::vector<std::string> animationNotes;  // the denser canvas could not be decoded: the plain one was
    std::string animationError;               // set when the animation could not be decoded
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

// Decoded animation frames, cut and packed the same way. A frame that could not be decoded is
// left out without a gap; delays of 20 ms or less become 20 ms.
void decodeAnimationFrames(const IMG_Animation& animation, PictureKeeping keeping, DecodedSprites& decoded);

// Makes the textures and fills the set; what is missing is described in `problems`, one line
// each, for the caller to print. Returns false when either of the two classic Yorl pictures is
// missing; the caller then ends start-up. The decoded pixels are freed as their textures are
// made.
bool makeSpriteSet(SDL_Renderer* renderer, DecodedSprites& decoded, SpriteSet& sprites,
                   std::vector<std::string>& problems);

// The animation's part of the above: its frames become textures (one texture when packed).
void makeAnimation(SDL_Renderer* renderer, DecodedSprites& decoded, SpriteSet& sprites);

// Both steps at once, on the calling thread, printing the problems on standard error.
bool loadSpriteSet(SDL_Renderer* renderer, std::span<const EmbeddedAsset> table, SpriteSet& sprites,
                   PictureKeeping keeping = PictureKeeping::PaintedPart);

// Holds the pictures of the looks `worn` (by row of the looks table) and lets the others' go, so
// that only what can be drawn takes memory: a look that is not worn appears nowhere. A ready look
// that was let go is decoded and made again when it is worn; its pictures then draw pixel for
// pixel as they did before. Problems (a picture that could no longer be made; the look is
// then drawn classic) are appended to `problems`. Cheap when nothing changed: call it each frame.
void keepWornLookPictures(SDL_Renderer* renderer, std::span<const EmbeddedAsset> table, SpriteSet& sprites,
                          const std::array<bool, kLookCount>& worn, std::vector<std::string>& problems);

// Holds the tomato animation at `density`, decoding it again when it is held at the other: the
// frames keep their number, delays and places in `splatFrames`. The animation at hand stays when
// the other cannot be made (the problem is appended to `problems`, once).
void keepSplatDensity(SDL_Renderer* renderer, std::span<const EmbeddedAsset> table, SpriteSet& sprites, int density,
                      std::vector<std::string>& problems);

// How many of the looks' pictures have a texture now.
int heldLookPictures(const SpriteSet& sprites);

// The same pictures, borrowing the textures of `sprites`, which must outlive the copy: for
// tests and benchmarks that share one decoded set between many game records.
SpriteSet borrowSprites(const SpriteSet& sprites);

// The smallest rectangle holding every pixel of the surface whose alpha is not zero; the whole
// surface when it has no alpha, an empty rectangle when it is entirely transparent.
SDL_Rect opaqueBounds(SDL_Surface* surface);
