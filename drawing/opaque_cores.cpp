/*
 * Copies a picture as an opaque rectangle without blending and blended strips around it.
 * makeOpaqueCores reads the picture sheet back, looks for a rectangle in each picture and copies
 * those it keeps onto a second sheet; copyAroundCore then draws from both sheets. The two are tied
 * by index, so a picture needs the same index and place in both. Where the second sheet can't be
 * made it stays null, and copyAroundCore blends the whole part.
 */
#include "drawing/opaque_cores.h"

#include <cstdint>

#include "base/largest_rectangle.h"
#include "base/shelf_packer.h"
#include "drawing/software_renderer.h"

namespace {

constexpr int kSheetWidth = 2048;
// Below this many pixels a core saves less than the four more copies around it cost.
constexpr int kLeastCorePixels = 32 * 32;

// The largest wholly opaque rectangle of the picture at `place` in `pixels` (RGBA32).
SDL_Rect opaqueCore(const SDL_Surface* pixels, const SDL_Rect& place) {
    // One byte a pixel, row by row: 1 only at full alpha, since a pixel at 254 still mixes with
    // what lies under it.
    std::vector<std::uint8_t> opaque(static_cast<std::size_t>(place.w) * static_cast<std::size_t>(place.h));
    for (int y = 0; y < place.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) +
                          static_cast<std::size_t>(place.y + y) * static_cast<std::size_t>(pixels->pitch) +
                          static_cast<std::size_t>(place.x) * 4;
        for (int x = 0; x < place.w; ++x) {
            opaque[static_cast<std::size_t>(y) * static_cast<std::size_t>(place.w) + static_cast<std::size_t>(x)] =
                row[x * 4 + 3] == 255 ? 1 : 0;
        }
    }
    const CellRect core = largestSetRectangle(opaque, place.w, place.h);
    // The limit is on area alone: 64 by 16 is 1,024 pixels and is kept, 40 by 25 is 1,000 and is
    // not.
    if (core.w * core.h < kLeastCorePixels) {
        return SDL_Rect{};
    }
    return SDL_Rect{core.x, core.y, core.w, core.h};
}

SDL_FRect asFloat(const SDL_Rect& r) {
    return SDL_FRect{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

// Taking `at` off `part` gives the spot within the picture, adding `place` the one on the sheet:
// with `place.x` 100, `at.x` 40 and `part.x` 50 the source starts at 110. An empty part draws
// nothing, which copyAroundCore relies on for strips of no size.
void blendPart(SDL_Renderer* renderer, SDL_Texture* pictures, const SDL_Rect& place, SDL_Point at,
               const SDL_Rect& part) {
    if (part.w <= 0 || part.h <= 0) {
        return;
    }
    const SDL_FRect source{static_cast<float>(place.x + part.x - at.x), static_cast<float>(place.y + part.y - at.y),
                           static_cast<float>(part.w), static_cast<float>(part.h)};
    const SDL_FRect target = asFloat(part);
    SDL_RenderTexture(renderer, pictures, &source, &target);
}

}  // namespace

void makeOpaqueCores(SDL_Renderer* renderer, SDL_Texture* pictures, std::span<const SDL_Rect> places,
                     OpaqueCores& made) {
    // Emptied first, so that an early return leaves no sheet and no cores from an earlier call.
    made.sheet.reset();
    made.cores.assign(places.size(), OpaqueCore{});
    const SDL_PixelFormat windowFormat = plainCopyFormat(renderer);
    if (windowFormat == SDL_PIXELFORMAT_UNKNOWN) {
        return;
    }
    SDL_Texture* const target = SDL_GetRenderTarget(renderer);
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_GetRenderScale(renderer, &scaleX, &scaleY);
    // The target goes back before the scale, because SDL keeps a scale for each target and sets
    // that of the current one.
    const auto restore = [&] {
        SDL_SetRenderTarget(renderer, target);
        SDL_SetRenderScale(renderer, scaleX, scaleY);
    };
    if (!SDL_SetRenderTarget(renderer, pictures) || !SDL_SetRenderScale(renderer, 1.0f, 1.0f)) {
        restore();
        return;
    }
    SurfaceHandle read{SDL_RenderReadPixels(renderer, nullptr)};
    SurfaceHandle pixels{read != nullptr ? SDL_ConvertSurface(read.get(), SDL_PIXELFORMAT_RGBA32) : nullptr};
    if (pixels == nullptr) {
        restore();
        return;
    }
    ShelfPacker packer{kSheetWidth, 1};
    bool any = false;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const SDL_Rect& place = places[i];
        // A place past the right or bottom edge of `pixels` would be read out of bounds; its core
        // stays empty, so that picture is blended whole.
        if (place.w <= 0 || place.x + place.w > pixels->w || place.y + place.h > pixels->h) {
            continue;
        }
        OpaqueCore& core = made.cores[i];
        core.inPicture = opaqueCore(pixels.get(), place);
        if (core.inPicture.w > 0) {
            const ShelfPlace at = packer.place(core.inPicture.w, core.inPicture.h);
            core.onCores = SDL_Point{at.x, at.y};
            any = true;
        }
    }
    if (any) {
        made.sheet.reset(SDL_CreateTexture(renderer, windowFormat, SDL_TEXTUREACCESS_TARGET,
                                           kSheetWidth, packer.height()));
    }
    if (made.sheet == nullptr || !SDL_SetRenderTarget(renderer, made.sheet.get())) {
        made.sheet.reset();
        made.cores.assign(places.size(), OpaqueCore{});
        restore();
        return;
    }
    // Opaque pixels copied into the window's format stay exactly what they were.
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(pictures, &blending);
    SDL_SetTextureBlendMode(pictures, SDL_BLENDMODE_NONE);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const OpaqueCore& core = made.cores[i];
        if (core.inPicture.w > 0) {
            const SDL_FRect source{static_cast<float>(places[i].x + core.inPicture.x),
                                   static_cast<float>(places[i].y + core.inPicture.y),
                                   static_cast<float>(core.inPicture.w), static_cast<float>(core.inPicture.h)};
            const SDL_FRect onCores{static_cast<float>(core.onCores.x), static_cast<float>(core.onCores.y),
                                    source.w, source.h};
            SDL_RenderTexture(renderer, pictures, &source, &onCores);
        }
    }
    // The mode belongs to the texture, so without this the strips drawn later would overwrite what
    // lies under their see-through pixels.
    SDL_SetTextureBlendMode(pictures, blending);
    SDL_SetTextureBlendMode(made.sheet.get(), SDL_BLENDMODE_NONE);
    restore();
}

void copyAroundCore(SDL_Renderer* renderer, SDL_Texture* pictures, const SDL_Rect& place, const OpaqueCores& kept,
                    std::size_t index, SDL_Point at, const SDL_Rect& part) {
    if (kept.sheet == nullptr || index >= kept.cores.size()) {
        blendPart(renderer, pictures, place, at, part);
        return;
    }
    const OpaqueCore& core = kept.cores[index];
    const SDL_Rect inWindow{at.x + core.inPicture.x, at.y + core.inPicture.y, core.inPicture.w, core.inPicture.h};
    SDL_Rect middle{};
    // The size is checked again because `part` may cut the core down to too little to be worth the
    // extra copies.
    if (core.inPicture.w <= 0 || !SDL_GetRectIntersection(&inWindow, &part, &middle) ||
        middle.w * middle.h < kLeastCorePixels) {
        blendPart(renderer, pictures, place, at, part);
        return;
    }
    // Around the middle: the rows above and below it whole, then the columns beside it.
    const int partBottom = part.y + part.h;
    const int middleBottom = middle.y + middle.h;
    // The strips and the middle meet without overlapping, as a half-transparent pixel blended
    // twice would come out too strong. For a 100 by 80 part with a 60 by 50 middle at 20, 10 the
    // strips hold 1,000, 2,000, 1,000 and 1,000 pixels, and the middle's 3,000 complete the 8,000.
    blendPart(renderer, pictures, place, at, SDL_Rect{part.x, part.y, part.w, middle.y - part.y});
    blendPart(renderer, pictures, place, at, SDL_Rect{part.x, middleBottom, part.w, partBottom - middleBottom});
    blendPart(renderer, pictures, place, at, SDL_Rect{part.x, middle.y, middle.x - part.x, middle.h});
    blendPart(renderer, pictures, place, at,
              SDL_Rect{middle.x + middle.w, middle.y, part.x + part.w - middle.x - middle.w, middle.h});
    // The middle may start inside the core: where the core lands at 50 and `part` begins at 65,
    // the source starts 15 into it.
    const SDL_FRect source{static_cast<float>(core.onCores.x + middle.x - inWindow.x),
                           static_cast<float>(core.onCores.y + middle.y - inWindow.y), static_cast<float>(middle.w),
                           static_cast<float>(middle.h)};
    const SDL_FRect target = asFloat(middle);
    SDL_RenderTexture(renderer, kept.sheet.get(), &source, &target);
}
