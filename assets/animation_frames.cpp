/*
 * Turns the splat GIF into frames ready to become textures. decodeSplatAnimation finds and decodes
 * the whole GIF; decodeAnimationFrames then cuts each canvas, clamps its delay and, when painted
 * parts are kept, has packFrames gather the pixels on one sheet. Frames and delays grow together,
 * so index i means the same frame in both lists.
 */
#include "assets/animation_frames.h"

#include <algorithm>

#include "base/shelf_packer.h"

namespace {

const char* const kSplatAnimationName = "tomato-splat.gif";
const char* const kDenseSplatAnimationName = "tomato-splat@2x.gif";
constexpr int kSheetGap = 2;  // between frames on the animation's sheet
constexpr int kSheetWidth = 1024;

const char* splatAnimationName(int density) { return density > 1 ? kDenseSplatAnimationName : kSplatAnimationName; }

// Packs the frames' kept parts into one surface, row by row, and points each frame at its place.
void packFrames(DecodedAnimation& decoded) {
    ShelfPacker packer{kSheetWidth, kSheetGap};
    std::vector<ShelfPlace> places;
    for (const DecodedPicture& frame : decoded.frames) {
        places.push_back(packer.place(frame.surface->w, frame.surface->h));
    }
    // Created after the loop above because the sheet's height depends on where the packer put the
    // frames.
    SurfaceHandle sheet{SDL_CreateSurface(kSheetWidth, packer.height(), SDL_PIXELFORMAT_RGBA32)};
    if (sheet == nullptr) {
        return;  // the frames keep their own surfaces
    }
    SDL_FillSurfaceRect(sheet.get(), nullptr, 0);
    for (size_t i = 0; i < decoded.frames.size(); ++i) {
        DecodedPicture& frame = decoded.frames[i];
        SDL_Rect place{places[i].x, places[i].y, frame.surface->w, frame.surface->h};
        // Copies the pixels with their alpha unchanged; blending onto the transparent sheet would
        // darken half-transparent edges.
        SDL_SetSurfaceBlendMode(frame.surface.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(frame.surface.get(), nullptr, sheet.get(), &place);
        // Only the source rectangle moves to sheet coordinates: one starting at 0,0 and placed at
        // 300,40 now starts at 300,40. The painted rectangle stays in canvas pixels.
        frame.layout.source.x += place.x;
        frame.layout.source.y += place.y;
        frame.surface.reset();
    }
    decoded.frameSheet = std::move(sheet);
}

}  // namespace

int splatDensityFor(float drawScale) { return drawScale > 1.0f ? 2 : 1; }

Message animationNotLoaded(int density, const TextField& why) {
    return Message{TextId::PictureNotLoaded, {{"name", splatAnimationName(density)}, why}};
}

IMG_Animation* decodeSplatAnimation(std::span<const EmbeddedAsset> table, int density) {
    const char* name = splatAnimationName(density);
    const EmbeddedAsset* row = findAssetIn(table, name);
    if (row == nullptr) {
        return IMG_LoadAnimation(name);
    }
    SDL_IOStream* stream = SDL_IOFromConstMem(row->data, static_cast<size_t>(row->size));
    if (stream == nullptr) {
        return nullptr;
    }
    // Passing true hands the stream over, so it is closed even when decoding fails.
    return IMG_LoadAnimation_IO(stream, true);
}

void decodeAnimationFrames(const IMG_Animation& animation, PictureKeeping keeping, DecodedAnimation& decoded) {
    for (int i = 0; i < animation.count; ++i) {
        if (animation.frames[i] == nullptr) {
            continue;
        }
        DecodedPicture frame = cutPicture(animation.frames[i], keeping, RowRuns::Measure);
        if (frame.surface == nullptr) {
            continue;
        }
        // Without a delay list each frame gets 0, which the clamp below raises to 20.
        const int delay = animation.delays ? animation.delays[i] : 0;
        decoded.frames.push_back(std::move(frame));
        decoded.delaysMs.push_back(std::max(delay, 20));
    }
    if (keeping == PictureKeeping::PaintedPart && !decoded.frames.empty()) {
        packFrames(decoded);
    }
}
