// Helper kids have no pictures: each is drawn from filled rectangles and one-pixel lines, in
// the classic, dino or robot look. Used full size on the play screen and small in the title
// screen's preview.
#pragma once

#include <span>

#include "rules/helpers.h"
#include "rules/play_field.h"
#include "rules/skins.h"
#include "drawing/draw_context.h"

// feetX is the figure's centre line, feetY the ground line its feet end on; every length is a
// multiple of scale.
void drawHelper(DrawContext& draw, float feetX, float feetY, float scale, bool throwing, HelperSkin skin);

// The hired kids in their slots along the bottom edge, each in its throwing pose for a moment
// after a throw.
void drawHelpers(DrawContext& draw, std::span<const Helper> helpers, int helperCount, Uint64 frameNow,
                 const PlayField& field, HelperSkin skin);
