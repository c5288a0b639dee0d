/*
 * Decodes a picture, measures where its paint lies, copies out the part to keep and later turns
 * that surface into a texture. decodePicture loads a canvas and hands it to cutPicture;
 * makePicture takes the result, copies its layout and frees its pixels. Failure travels as a null
 * surface, which makePicture answers with false.
 */
#include "assets/decoded_picture.h"

#include <algorithm>

#include "assets/picture_alpha.h"

namespace {

constexpr int kMargin = 1;  // transparent pixels kept around a painted part, for filtering

}  // namespace

DecodedPicture cutPicture(SDL_Surface* canvas, PictureKeeping keeping, RowRuns runs) {
    DecodedPicture picture;
    picture.layout.canvasWidth = canvas->w;
    picture.layout.canvasHeight = canvas->h;
    picture.layout.painted = opaqueBounds(canvas);
    if (runs == RowRuns::Measure) {
        // If the conversion fails, both row lists stay empty, which stands for not worked out.
        if (SurfaceHandle rgba = asRgba(canvas)) {
            picture.layout.opaqueRows = opaqueRuns(rgba.get());
            picture.layout.paintedRows = paintedRuns(rgba.get());
        }
    }
    if (keeping == PictureKeeping::WholeCanvas) {
        picture.surface.reset(SDL_DuplicateSurface(canvas));
        // The surface is the whole canvas here, so positions in it and on the canvas are the same.
        picture.layout.source = picture.layout.painted;
        return picture;
    }
    const SDL_Rect& p = picture.layout.painted;
    SDL_Rect kept{0, 0, 1, 1};  // a picture with nothing painted keeps one clear pixel
    if (p.w > 0 && p.h > 0) {
        // On a canvas 100 wide, paint at x 5 and 10 wide keeps 12 columns from x 4; paint touching
        // an edge gets no margin there.
        const int left = std::max(p.x - kMargin, 0);
        const int top = std::max(p.y - kMargin, 0);
        kept = SDL_Rect{left, top, std::min(p.x + p.w + kMargin, canvas->w) - left,
                        std::min(p.y + p.h + kMargin, canvas->h) - top};
    }
    picture.surface.reset(SDL_CreateSurface(kept.w, kept.h, SDL_PIXELFORMAT_RGBA32));
    if (picture.surface == nullptr) {
        picture.error = SDL_GetError();
        return picture;
    }
    // Copies alpha unchanged instead of blending into the new surface; the caller's canvas is left
    // in this mode.
    SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(canvas, &kept, picture.surface.get(), nullptr);
    // The painted part within the kept one: with paint at x 5 and kept from x 4, source.x is 1.
    picture.layout.source = SDL_Rect{p.x - kept.x, p.y - kept.y, p.w, p.h};
    return picture;
}

DecodedPicture decodePicture(std::span<const EmbeddedAsset> table, const char* name, PictureKeeping keeping,
                             RowRuns runs) {
    const SurfaceHandle canvas{loadSurfaceFrom(table, name)};
    if (canvas == nullptr) {
        DecodedPicture missing;
        missing.error = SDL_GetError();  // this thread's error text, kept for the main thread
        return missing;
    }
    return cutPicture(canvas.get(), keeping, runs);
}

TextureHandle blendedTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    TextureHandle texture{SDL_CreateTextureFromSurface(renderer, surface)};
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    return texture;
}

bool makePicture(SDL_Renderer* renderer, DecodedPicture& decoded, Picture& picture, TextureHandle& texture) {
    if (decoded.surface == nullptr) {
        return false;
    }
    // This overwrites picture.texture as well, so the new pointer has to be set afterwards.
    picture = decoded.layout;
    texture = blendedTexture(renderer, decoded.surface.get());
    if (texture == nullptr) {
        decoded.error = SDL_GetError();
    }
    // After a failure the picture has its layout but a null texture, which drawPicture skips.
    picture.texture = texture.get();
    decoded.surface.reset();
    return picture.texture != nullptr;
}
