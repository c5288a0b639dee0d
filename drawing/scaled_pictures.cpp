#include "drawing/scaled_pictures.h"

#include "base/shelf_packer.h"
#include "drawing/palette.h"
#include "drawing/skin_pictures.h"
#include "drawing/software_renderer.h"
#include "drawing/tomato_drawing.h"

namespace {

constexpr int kSheetWidth = 2048;
constexpr int kSheetGap = 1;

// The whole window pixels a picture covers when drawn at `scale` pixels a unit: the renderer
// scales its drawn rectangle and cuts the fractions off its position and size.
SDL_Rect drawnPixels(const SDL_FRect& part, float scale) {
    return SDL_Rect{static_cast<int>(part.x * scale), static_cast<int>(part.y * scale),
                    static_cast<int>(part.w * scale), static_cast<int>(part.h * scale)};
}

// Yorl's box at the window's left edge: where he is drawn changes nothing of his drawn size.
SDL_FRect yorlCanvas(const PlayField& field) {
    return SDL_FRect{0.0f, field.yorlBox.y, field.yorlBox.w, field.yorlBox.h};
}

// A place on the sheet for a picture drawn over `canvas`, scaled exactly as drawing it anywhere
// scales it (the drawn size does not depend on where); an empty one for a picture not drawn.
SDL_Rect placeOnSheet(ShelfPacker& packer, const Picture& picture, const SDL_FRect& canvas, float scale) {
    const SDL_Rect size = drawnPixels(paintedDestination(picture, canvas), scale);
    if (picture.texture == nullptr || size.w <= 0 || size.h <= 0 || size.w > packer.width) {
        return SDL_Rect{};
    }
    const ShelfPlace at = packer.place(size.w, size.h);
    return SDL_Rect{at.x, at.y, size.w, size.h};
}

// Copied without blending, the renderer's own scaling lands on the sheet unchanged.
void scaleOnto(SDL_Renderer* renderer, const Picture& picture, const SDL_Rect& place) {
    if (place.w <= 0) {
        return;
    }
    const SDL_FRect source{static_cast<float>(picture.source.x), static_cast<float>(picture.source.y),
                           static_cast<float>(picture.source.w), static_cast<float>(picture.source.h)};
    const SDL_FRect target{static_cast<float>(place.x), static_cast<float>(place.y), static_cast<float>(place.w),
                           static_cast<float>(place.h)};
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    SDL_RenderTexture(renderer, picture.texture, &source, &target);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
}

void makeScaledPictures(DrawContext& draw, ScaledPictures& scaled, const SpriteSet& sprites, const Skins& skins,
                        const PlayField& field) {
    scaled.valid = false;
    scaled.windowWidth = static_cast<int>(field.w);
    scaled.scale = draw.scale;
    scaled.yorlSkin = skins.yorl;
    scaled.tomatoSkin = skins.tomato;
    const int slots = tomatoPictureCount(sprites);
    scaled.places.assign(tomatoOnSheet(slots), SDL_Rect{});
    ShelfPacker packer{kSheetWidth, kSheetGap};
    for (const bool eating : {false, true}) {
        scaled.places[yorlOnSheet(eating)] =
            placeOnSheet(packer, yorlPicture(sprites, skins.yorl, eating), yorlCanvas(field), draw.scale);
    }
    for (int slot = 0; slot < slots; ++slot) {
        const Picture& picture = pictureInSlot(sprites, slot);
        scaled.places[tomatoOnSheet(slot)] =
            placeOnSheet(packer, picture, tomatoCanvas(picture, Vec2{}, static_cast<int>(field.w)), draw.scale);
    }
    // The sprite set makes every picture from the same pixel layout; the sheet takes it on, so
    // that copying from it blends exactly as copying from the pictures would.
    SDL_Texture* model = nullptr;
    for (int slot = 0; slot < slots && model == nullptr; ++slot) {
        model = pictureInSlot(sprites, slot).texture;
    }
    model = model != nullptr ? model : yorlPicture(sprites, skins.yorl, false).texture;
    if (model == nullptr) {
        return;
    }
    const auto format = static_cast<SDL_PixelFormat>(SDL_GetNumberProperty(
        SDL_GetTextureProperties(model), SDL_PROP_TEXTURE_FORMAT_NUMBER, SDL_PIXELFORMAT_ARGB8888));
    scaled.sheet.reset(
        SDL_CreateTexture(draw.renderer, format, SDL_TEXTUREACCESS_TARGET, kSheetWidth, packer.height()));
    // The sheet is drawn in its own pixels.
    if (scaled.sheet == nullptr || !SDL_SetRenderTarget(draw.renderer, scaled.sheet.get()) ||
        !SDL_SetRenderScale(draw.renderer, 1.0f, 1.0f)) {
        SDL_SetRenderTarget(draw.renderer, nullptr);
        scaled.sheet.reset();
        return;
    }
    SDL_SetTextureBlendMode(scaled.sheet.get(), SDL_BLENDMODE_BLEND);
    setDrawColour(draw.renderer, kClear);
    SDL_RenderClear(draw.renderer);
    for (const bool eating : {false, true}) {
        scaleOnto(draw.renderer, yorlPicture(sprites, skins.yorl, eating), scaled.places[yorlOnSheet(eating)]);
    }
    for (int slot = 0; slot < slots; ++slot) {
        scaleOnto(draw.renderer, pictureInSlot(sprites, slot), scaled.places[tomatoOnSheet(slot)]);
    }
    scaled.cores = OpaqueCores{};
    if (scaled.coresWanted) {
        makeOpaqueCores(draw.renderer, scaled.sheet.get(), scaled.places, scaled.cores);
    }
    SDL_SetRenderTarget(draw.renderer, nullptr);
    SDL_SetRenderScale(draw.renderer, draw.scale, draw.scale);
    scaled.valid = true;
}

}  // namespace

bool scaledPicturesReady(DrawContext& draw, ScaledPictures& scaled, const SpriteSet& sprites, const Skins& skins,
                         const PlayField& field) {
    if (!onSoftwareRenderer(draw.renderer)) {
        return false;
    }
    if (!scaled.valid || scaled.windowWidth != static_cast<int>(field.w) || scaled.scale != draw.scale ||
        scaled.yorlSkin != skins.yorl || scaled.tomatoSkin != skins.tomato ||
        scaled.places.size() != tomatoOnSheet(tomatoPictureCount(sprites))) {
        makeScaledPictures(draw, scaled, sprites, skins, field);
    }
    return scaled.valid;
}

void copyFromSheet(DrawContext& draw, const ScaledPictures& scaled, std::size_t onSheet, const Picture& picture,
                   const SDL_FRect& canvas, const SDL_Rect* only, int opacity) {
    const float scale = draw.scale;
    SDL_Texture* const sheet = scaled.sheet.get();
    const SDL_Rect& place = scaled.places[onSheet];
    const SDL_Rect at = drawnPixels(paintedDestination(picture, canvas), scale);
    SDL_Rect part{at.x, at.y, place.w, place.h};
    if (only != nullptr && !SDL_GetRectIntersection(&part, only, &part)) {
        return;
    }
    // In the window's own pixels: at a scale like 2.34, units turned back into pixels could
    // land a pixel off, and the copy would be stretched.
    SDL_SetRenderScale(draw.renderer, 1.0f, 1.0f);
    if (opacity != 255) {
        // A fading picture is translucent all over: no part of it is copied plainly.
        SDL_SetTextureAlphaMod(sheet, static_cast<Uint8>(opacity));
        copyAroundCore(draw.renderer, sheet, place, OpaqueCores{}, 0, SDL_Point{at.x, at.y}, part);
        SDL_SetTextureAlphaMod(sheet, 255);
    } else {
        copyAroundCore(draw.renderer, sheet, place, scaled.cores, onSheet, SDL_Point{at.x, at.y}, part);
    }
    SDL_SetRenderScale(draw.renderer, scale, scale);
}
