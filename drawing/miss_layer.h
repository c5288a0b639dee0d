// The white ground with the settled misses on it, kept in a layer of the window's size and copied
// whole every frame: a miss that has settled never changes again, so each is drawn once, into the
// layer, however long the game goes on. It is made again when the window, its density or the
// tomato look changes, or when the renderer lost it.
#pragma once

#include <SDL3/SDL.h>

#include <cstddef>

#include "assets/sdl_handles.h"
#include "drawing/draw_context.h"
#include "rules/skins.h"

struct MissLayer {
    TextureHandle texture;  // null until made
    int width = 0;          // layout units
    int height = 0;
    float scale = 1.0f;  // the density it was drawn at
    TomatoSkin skin = TomatoSkin::Classic;
    std::size_t misses = 0;  // how many of the settled misses it holds
    bool valid = false;      // false: made again at the next frame
};

enum class MissLayerNeeds { Nothing, Misses, Unavailable };

// Readies the layer for a field of w by h units with `settled` misses. Misses: the layer is the
// render target (white all over where it was made again), the settled misses from
// `layer.misses` on are to be drawn into it, then closeMissLayer. Unavailable: render targets
// are not to be had, and the ground is drawn without the layer.
MissLayerNeeds openMissLayer(DrawContext& draw, MissLayer& layer, int w, int h, TomatoSkin skin, std::size_t settled);

void closeMissLayer(DrawContext& draw, MissLayer& layer, std::size_t settled);
