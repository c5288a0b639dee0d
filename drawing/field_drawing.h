// The play field, drawn back to front: the white ground with the misses lying on it, Yorl, the
// kids, then the tomatoes on Yorl and in flight. The fast way draws the same picture for less:
// misses that can no longer change are kept in a window-sized layer that is drawn in one go, and
// a tomato hidden under fully opaque tomatoes drawn after it is not drawn at all. The plain way
// draws everything, and the tests compare the two pixel by pixel.
#pragma once

#include <SDL3/SDL.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "assets/sprite_set.h"
#include "drawing/cover_grid.h"
#include "drawing/helper_figure.h"
#include "rules/helpers.h"
#include "rules/play_field.h"
#include "rules/skins.h"
#include "rules/tomato.h"
#include "rules/yorl.h"
#include "drawing/draw_context.h"

// On the software renderer, every tomato picture and the worn Yorl's two scaled once, by the
// renderer itself, to the size they are drawn at in this window, so that drawing one is a plain
// copy (for a tomato, cut down to the part of it that is not hidden) instead of scaling it again
// every frame.
struct ScaledPictures {
    TextureHandle sheet;
    int windowWidth = 0;  // layout units
    float scale = 1.0f;   // window pixels a unit: the places are in pixels
    YorlSkin yorlSkin = YorlSkin::Classic;
    TomatoSkin tomatoSkin = TomatoSkin::Classic;  // a look's pictures are held only while it is worn
    bool valid = false;
    std::vector<SDL_Rect> places;       // one per tomato picture (see pictureInSlot); empty w: none
    std::array<SDL_Rect, 2> yorlPlaces{};  // Yorl idle, then eating; empty w: none
};

// The cells one tomato picture touches and covers at one place, worked out once a frame: the
// kids' tomatoes pile up at the very same place, frame after frame of the animation.
struct TomatoShape {
    int slot = -1;  // the picture (see pictureInSlot) and the place of its canvas
    float x = 0.0f;
    float y = 0.0f;
    std::uint32_t generation = 0;  // the entry is in use in the frame of this generation

    std::uint32_t touched = 0;  // into FieldDrawing::spans
    std::uint32_t touchedCount = 0;
    std::uint32_t covered = 0;
    std::uint32_t coveredCount = 0;
    bool coverApplied = false;  // its covered cells are in the grid already
};

// What the field's drawing keeps between frames.
struct FieldDrawing {
    TextureHandle missLayer;  // the white ground with the settled misses; null until made
    int layerWidth = 0;
    int layerHeight = 0;
    float layerScale = 1.0f;  // the density it was drawn at
    TomatoSkin layerSkin = TomatoSkin::Classic;
    std::size_t layerMisses = 0;  // how many of the settled misses the layer holds
    bool layerValid = false;      // false: remade at the next frame
    ScaledPictures scaled;
    KidFigures kids;
    CoverGrid cover;  // scratch space, reused every frame
    std::vector<std::uint8_t> hidden;
    std::vector<SDL_Rect> uncovered;  // per tomato: outside it, all it would draw is covered
    std::vector<TomatoShape> shapes;  // open addressing, a power of two in size
    std::uint32_t shapeGeneration = 0;
    std::vector<CellSpan> spans;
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

// The layer and the scaled pictures are made again at the next frame: after the renderer lost
// its textures, say.
void forgetMissLayer(FieldDrawing& kept);
