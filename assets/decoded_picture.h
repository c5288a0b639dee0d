// One picture decoded from the embedded files and cut down to its painted part (with a margin
// for filtering), ready to become a texture. Decoding and making textures are apart so that the
// splash can decode a picture a frame and the textures are made once all are decoded.
#pragma once

#include <SDL3/SDL.h>

#include <span>
#include <string>

#include "assets/embedded_assets.h"
#include "assets/picture.h"
#include "assets/sdl_handles.h"

// How much of each picture is kept. The game keeps the painted part and packs the animation's
// frames into one texture; tests keep whole canvases to prove that this looks the same.
enum class PictureKeeping { PaintedPart, WholeCanvas };

// A picture decoded and cut, ready to become a texture.
struct DecodedPicture {
    SurfaceHandle surface;  // null when it could not be decoded
    Picture layout;         // everything but the texture
    std::string error;      // why it could not be decoded
};

// Whether a picture's rows are measured (picture_alpha.h): only the tomato pictures are drawn over
// each other, so only theirs need it.
enum class RowRuns { Skip, Measure };

// Cuts a decoded canvas down to what is kept of it and notes where the painted part lies.
DecodedPicture cutPicture(SDL_Surface* canvas, PictureKeeping keeping, RowRuns runs);

// Decodes the picture `name` of the table and cuts it; its `error` says why when it could not.
DecodedPicture decodePicture(std::span<const EmbeddedAsset> table, const char* name, PictureKeeping keeping,
                             RowRuns runs);

// A texture of the surface, blended when drawn; null when it cannot be made.
TextureHandle blendedTexture(SDL_Renderer* renderer, SDL_Surface* surface);

// The decoded picture becomes `picture`, its texture held by `texture`; true when it did. Its
// pixels are freed either way, and `decoded.error` says why it failed.
bool makePicture(SDL_Renderer* renderer, DecodedPicture& decoded, Picture& picture, TextureHandle& texture);
