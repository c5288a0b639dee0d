/*
 * Turns the game's name into a texture once per density, then places and draws it from the stored
 * sizes. rasteriseTitleName has to run first; a null texture is the one sign of failure that the
 * other functions test, and it sends them to the fallback position. The letters' rectangle and the
 * drawn picture use the same centring and top, so they must change together.
 */
#include "screens/title_name.h"

#include <SDL3_ttf/SDL_ttf.h>

#include "assets/embedded_assets.h"
#include "drawing/palette.h"
#include "drawing/text.h"

namespace {

constexpr float kTitleTop = 0.17f;         // of the window's height
constexpr float kFallbackTitleTop = 0.2f;  // the same, for the name in the interface font
const char* const kGameName = "MUNCHQUAKE";
constexpr float kTitlePoints = 46.0f;

}  // namespace

void rasteriseTitleName(TitleName& name, const DrawContext& draw) {
    // Set before the steps that can fail, so the density is recorded even when no texture results.
    name.scale = draw.scale;
    name.texture.reset();
    name.font.reset(openEmbeddedFont("ComicNeue-Regular.otf", kTitlePoints * draw.scale));
    if (name.font == nullptr) {
        return;
    }
    const SurfaceHandle surface{TTF_RenderText_Blended(name.font.get(), kGameName, 0, kTitleLetters)};
    if (surface == nullptr) {
        return;
    }
    name.texture.reset(SDL_CreateTextureFromSurface(draw.renderer, surface.get()));
    if (name.texture != nullptr) {
        // Pixels become layout units here: at scale 2, a surface 600 pixels wide gives a width of
        // 300. The surface must live until its size and ink have been read.
        const float unit = 1.0f / draw.scale;
        name.width = static_cast<float>(surface->w) * unit;
        name.height = static_cast<float>(surface->h) * unit;
        const SDL_FRect ink = inkBounds(surface.get());
        name.ink = SDL_FRect{ink.x * unit, ink.y * unit, ink.w * unit, ink.h * unit};
    }
}

SDL_FRect titleNameLetters(const TitleName& name, float windowWidth, float windowHeight) {
    if (name.texture == nullptr) {
        return SDL_FRect{};
    }
    const SDL_FRect& ink = name.ink;
    // The ink offset is added to the picture's corner: with a window 1280 wide and a width of 300,
    // the picture starts at 640 - 150 = 490.
    return SDL_FRect{windowWidth * 0.5f - name.width * 0.5f + ink.x, windowHeight * kTitleTop + ink.y, ink.w, ink.h};
}

NoticePlace titleNameNoticePlace(const TitleName& name, float windowWidth, float windowHeight) {
    // Above the title's letters; without the title picture, above the fallback line.
    const float lettersTop = name.texture != nullptr ? titleNameLetters(name, windowWidth, windowHeight).y
                                                     : windowHeight * kFallbackTitleTop;
    return titleNoticePlace(lettersTop);
}

void drawTitleName(DrawContext& draw, const TitleName& name, float windowWidth, float windowHeight) {
    const float w = windowWidth;
    const float h = windowHeight;
    if (name.texture != nullptr) {
        const SDL_FRect title{w * 0.5f - name.width * 0.5f, h * kTitleTop, name.width, name.height};
        SDL_RenderTexture(draw.renderer, name.texture.get(), nullptr, &title);
    } else {
        // The fallback line is not measured; it starts a fixed 90 units left of the middle.
        drawText(draw, w * 0.5f - 90.0f, h * kFallbackTitleTop, kGameName, kTitleLetters);
    }
}
