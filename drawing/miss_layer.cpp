#include "drawing/miss_layer.h"

#include "drawing/density.h"
#include "drawing/palette.h"
#include "drawing/software_renderer.h"

namespace {

// The layer is copied whole every frame and never blended onto anything. On the software
// renderer a layer in the window's own pixel format is copied as plain memory, where any other
// is converted pixel by pixel; other renderers get a format all of them draw into.
SDL_PixelFormat layerFormat(SDL_Renderer* renderer) {
    const SDL_PixelFormat plain = plainCopyFormat(renderer);
    return plain != SDL_PIXELFORMAT_UNKNOWN ? plain : SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

MissLayerNeeds openMissLayer(DrawContext& draw, MissLayer& layer, int w, int h, TomatoSkin skin, std::size_t settled) {
    const bool sized = layer.texture != nullptr && layer.width == w && layer.height == h && layer.scale == draw.scale;
    const bool remake = !layer.valid || !sized || layer.skin != skin || layer.misses > settled;
    if (remake) {
        if (!sized) {
            layer.texture = makeLayer(draw, layerFormat(draw.renderer), w, h);
            if (layer.texture == nullptr) {
                return MissLayerNeeds::Unavailable;
            }
            SDL_SetTextureBlendMode(layer.texture.get(), SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(layer.texture.get(), SDL_SCALEMODE_NEAREST);
        }
        layer.width = w;
        layer.height = h;
        layer.scale = draw.scale;
        layer.skin = skin;
        layer.misses = 0;
    } else if (layer.misses == settled) {
        return MissLayerNeeds::Nothing;
    }
    if (!drawIntoLayer(draw, layer.texture.get())) {
        SDL_SetRenderTarget(draw.renderer, nullptr);
        return MissLayerNeeds::Unavailable;
    }
    if (remake) {
        setDrawColour(draw.renderer, kWhite);
        SDL_RenderClear(draw.renderer);
    }
    return MissLayerNeeds::Misses;
}

void closeMissLayer(DrawContext& draw, MissLayer& layer, std::size_t settled) {
    SDL_SetRenderTarget(draw.renderer, nullptr);
    layer.misses = settled;
    layer.valid = true;
}
