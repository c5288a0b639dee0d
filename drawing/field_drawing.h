// The play field, drawn back to front: the white ground with the misses lying on it, Yorl, the
// kids, then the tomatoes on Yorl and in flight. The fast way draws the same picture for less:
// the settled misses kept in a layer (drawing/miss_layer.h), the pictures scaled once
// (drawing/scaled_pictures.h), tomatoes hidden under opaque ones left out
// (drawing/hidden_tomatoes.h), the kids' shadows cut around their bodies and the bodies copied
// from a sheet where that lands exactly (drawing/helper_figure.h). The plain way draws
// everything, and the tests compare the two pixel by pixel.
#pragma once

#include <SDL3/SDL.h>

#include <optional>
#include <span>

#include "assets/sprite_set.h"
#include "drawing/blending_shortcuts.h"
#include "drawing/draw_context.h"
#include "drawing/helper_figure.h"
#include "drawing/hidden_tomatoes.h"
#include "drawing/miss_layer.h"
#include "drawing/scaled_pictures.h"
#include "rules/helpers.h"
#include "rules/play_field.h"
#include "rules/skins.h"
#include "rules/tomato.h"
#include "rules/yorl.h"

// What the field's drawing keeps between frames.
struct FieldDrawing {
    std::optional<BlendingShortcuts> shortcuts;  // chosen for the renderer at the first fast frame
    MissLayer misses;
    ScaledPictures scaled;
    HelperFigures helpers;
    HiddenTomatoes hidden;
};

struct FieldScene {
    const SpriteSet& sprites;
    const Skins& skins;
    const PlayField& field;
    Uint64 frameNow = 0;
    std::span<const Tomato> tomatoes;
    std::span<const Vec2> settledMisses;
    const YorlState& yorl;
    std::span<const Helper> helpers;
    int helperCount = 0;
};

enum class FieldDrawingWay { Fast, Plain };

void drawField(DrawContext& draw, FieldDrawing& kept, const FieldScene& scene, FieldDrawingWay way);

// Every texture the field's drawing keeps (the layer of misses, the scaled pictures, the kids'
// sheet and shade) is made again at the next frame: after the renderer lost its textures, say.
void forgetFieldTextures(FieldDrawing& kept);
