// Helper kids have no pictures: each is drawn from filled rectangles and one-pixel lines, in
// the classic, dino or robot look (the table of its parts, drawing/helper_parts.h), with a soft
// shadow. Used full size on the play screen and small in the title screen's preview.
#pragma once

#include <span>

#include "assets/sdl_handles.h"
#include "rules/helpers.h"
#include "rules/play_field.h"
#include "rules/skins.h"
#include "drawing/draw_context.h"

// How much work a kid's figure takes. Lean leaves out the shadow its own opaque body covers and
// fills the opaque parts without blending; it changes no pixel where every edge falls on a whole
// pixel (whole layout units at a whole scale). LeanInPixels cuts the shadow around the very
// pixels the software renderer fills for the body, so it changes no pixel there at any scale.
enum class HelperDrawingWay { Plain, Lean, LeanInPixels };

// The bodies of full-size kids (all but their shadows) in both poses, drawn once on a sheet at
// the window's density, for the play field to copy instead of drawing every kid's lines and
// rectangles again: there, on the software renderer, a line is as many small fills as it has
// steps. Made again when the look or the scale changes.
// Beside it, the shade the lean ways blend the shadows from (drawing/shadow_shade.h), where
// `shadeWanted` says that pays.
struct HelperFigures {
    bool shadeWanted = false;
    TextureHandle shade;
    TextureHandle sheet;
    HelperSkin skin = HelperSkin::Classic;
    float scale = 0.0f;
    bool valid = false;
};

// The sheet is made again at the next frame (the renderer lost its textures).
void forgetHelperFigures(HelperFigures& figures);

// feetX is the figure's centre line, feetY the ground line its feet end on; every length is a
// multiple of scale.
void drawHelper(DrawContext& draw, float feetX, float feetY, float scale, bool throwing, HelperSkin skin,
                HelperDrawingWay way = HelperDrawingWay::Plain);

// The hired kids in their slots along the bottom edge, each in its throwing pose for a moment
// after a throw. Lean also leaves out the kids whose slots lie outside the window; with
// `figures`, the lean ways blend the shadows from its shade, and Lean copies their bodies from its
// sheet.
void drawHelpers(DrawContext& draw, std::span<const Helper> helpers, int helperCount, Uint64 frameNow,
                 const PlayField& field, HelperSkin skin, HelperDrawingWay way = HelperDrawingWay::Plain,
                 HelperFigures* figures = nullptr);
