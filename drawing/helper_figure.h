// Helper kids have no pictures: each is drawn from filled rectangles and one-pixel lines, in
// the classic, dino or robot look (the table of its parts, drawing/helper_parts.h), with a soft
// shadow. Used full size on the play screen and small in the title screen's preview.
//
// One way to draw a kid: its shadow, then its body, the table's parts walked by
// drawHelperBody, opaque and so drawn without blending, on every renderer at every scale. Two
// things vary, each only as far as the pixels demand:
// - the shadow: whole, or cut around the body in window pixels (HelperShadow), and
// - where the body is drawn: in its place on the window, or once on a sheet and copied. A copy
//   lands exactly only where a kid's feet stand on a whole pixel: then its body is the same
//   pixels at every slot, moved by whole pixels. At a whole scale every kid's feet do (slots lie
//   on whole units). At a scale like 1.25 or 2.34 they fall within a pixel, at fractions that
//   differ from slot to slot (at 2.34, slots 42 units apart are 98.28 pixels apart: 25
//   fractions on each side, about as many as the kids in view), and the renderer cuts the
//   fractions off each rectangle where it stands: no one sheet is every kid, so there each body
//   is drawn in its place, the same walk with the window as its target.
#pragma once

#include <span>

#include "assets/sdl_handles.h"
#include "rules/helpers.h"
#include "rules/play_field.h"
#include "rules/skins.h"
#include "drawing/draw_context.h"

// A kid's shadow is four soft passes around its head and body, which are drawn opaque over it.
enum class HelperShadow {
    // Each pass whole, in layout units through the renderer's scale: the plain drawing, right on
    // every renderer at every scale.
    WholeInUnits,
    // Without what the head and body cover, cut around the very window pixels the renderer fills
    // for them, and so drawn in window pixels (where a shade can be copied pixel for pixel). Those
    // pixels are known on the software renderer at every scale (it cuts the fractions off a
    // scaled rectangle's place and size) and on any renderer at a whole scale (every edge lies on
    // a whole pixel); nowhere else.
    CutInWindowPixels,
};

// The bodies of full-size kids (all but their shadows) in both poses, drawn once on a sheet at
// the window's density, for the play field to copy instead of drawing every kid's lines and
// rectangles again: there, on the software renderer, a line is as many small fills as it has
// steps. Made again when the look or the scale changes; used at whole scales only (above).
// Beside it, the shade the cut shadows are blended from (drawing/shadow_shade.h), where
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

// One kid with its whole shadow. feetX is the figure's centre line, feetY the ground line its
// feet end on; every length is a multiple of scale.
void drawHelper(DrawContext& draw, float feetX, float feetY, float scale, bool throwing, HelperSkin skin);

// How the play field draws its kids. The default is the plain drawing; the fast one names each
// shortcut, and each changes no pixel where it is chosen (the field's proof holds it to that).
struct HelperDrawingWay {
    HelperShadow shadow = HelperShadow::WholeInUnits;
    bool leaveOutUnseen = false;  // the kids wholly outside the window
    // The sheet to copy bodies from (at whole scales, the kids wholly inside the window) and the
    // shade the cut shadows are blended from; none: every body drawn, every shadow filled.
    HelperFigures* figures = nullptr;
};

// The hired kids in their slots along the bottom edge, each in its throwing pose for a moment
// after a throw.
void drawHelpers(DrawContext& draw, std::span<const Helper> helpers, int helperCount, Uint64 frameNow,
                 const PlayField& field, HelperSkin skin, const HelperDrawingWay& way = {});
