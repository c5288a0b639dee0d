// Helper kids have no pictures: each is drawn from filled rectangles and one-pixel lines, in
// the classic, dino or robot look. Used full size on the play screen and small in the title
// screen's preview.
#pragma once

#include <span>

#include "rules/helpers.h"
#include "rules/play_field.h"
#include "rules/skins.h"
#include "drawing/draw_context.h"

// How much work a kid's figure takes. Lean leaves out the shadow its own opaque body covers and
// fills the opaque parts without blending; it changes no pixel where every edge falls on a whole
// pixel (whole layout units at a whole scale), which is where the play field uses it.
enum class HelperDrawingWay { Plain, Lean };

// feetX is the figure's centre line, feetY the ground line its feet end on; every length is a
// multiple of scale.
void drawHelper(DrawContext& draw, float feetX, float feetY, float scale, bool throwing, HelperSkin skin,
                HelperDrawingWay way = HelperDrawingWay::Plain);

// The hired kids in their slots along the bottom edge, each in its throwing pose for a moment
// after a throw. Lean also leaves out the kids whose slots lie outside the window.
void drawHelpers(DrawContext& draw, std::span<const Helper> helpers, int helperCount, Uint64 frameNow,
                 const PlayField& field, HelperSkin skin, HelperDrawingWay way = HelperDrawingWay::Plain);
