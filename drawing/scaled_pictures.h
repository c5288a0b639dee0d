// The field's pictures scaled once, for the software renderer: every tomato picture and the worn
// Yorl's two, scaled by the renderer itself to the size they are drawn at in this window and kept
// on one sheet, so that drawing one is a plain copy (for a tomato, cut down to the part of it
// that is not hidden) instead of scaling it again every frame. A copy lands in the window's own
// pixels, where drawing the picture would: in units, at a scale like 2.34 a rounding could land
// it a pixel off and stretch it. The field's pixel test holds both ways to the same picture.
#pragma once

#include <SDL3/SDL.h>

#include <vector>

#include "assets/sdl_handles.h"
#include "assets/sprite_set.h"
#include "drawing/draw_context.h"
#include "drawing/opaque_cores.h"
#include "rules/play_field.h"
#include "rules/skins.h"

struct ScaledPictures {
    TextureHandle sheet;
    int windowWidth = 0;  // layout units
    float scale = 1.0f;   // window pixels a unit: the places are in pixels
    YorlSkin yorlSkin = YorlSkin::Classic;
    TomatoSkin tomatoSkin = TomatoSkin::Classic;  // a look's pictures are held only while it is worn
    bool valid = false;
    // Yorl idle, Yorl eating, then one per tomato picture (see pictureInSlot); empty w: none.
    std::vector<SDL_Rect> places;
    bool coresWanted = false;  // keep the pictures' opaque middles: set where that pays
    OpaqueCores cores;         // one per place, when wanted
};

// Where on the sheet (an index into `places`) Yorl and each tomato picture are.
inline std::size_t yorlOnSheet(bool eating) { return eating ? 1 : 0; }
inline std::size_t tomatoOnSheet(int slot) { return 2 + static_cast<std::size_t>(slot); }

// Brings the sheet up to date for the window's width and scale and the looks worn; false where
// there is none (another renderer, or no render targets).
bool scaledPicturesReady(DrawContext& draw, ScaledPictures& scaled, const SpriteSet& sprites, const Skins& skins,
                         const PlayField& field);

// Copies a picture, already scaled on the sheet at places[onSheet], to exactly the window pixels
// drawing it over `canvas` would fill; with `only` (in window pixels), just the part inside it.
void copyFromSheet(DrawContext& draw, const ScaledPictures& scaled, std::size_t onSheet, const Picture& picture,
                   const SDL_FRect& canvas, const SDL_Rect* only, int opacity);
