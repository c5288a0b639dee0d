// The player's UI SIZE as window pixels per layout unit. The game is laid out in the same units
// at every size and drawn at more pixels a unit, as at a denser display: the layout in units is
// smaller by the factor, everything on it (text, buttons, the kids, the notices) larger, text
// rasterised at the pixels it lands on, and pointer positions convert through the same scale.
#pragma once

#include "rules/ui_size.h"

// LARGE: this much more than the display's own scale, where the window has room for it.
inline constexpr float kLargeUiFactor = 1.5f;

// At NORMAL, the display's scale (drawScaleFor, app/window_size.h); at LARGE, kLargeUiFactor
// times that; at FIT, the scale at which the layout the game opens at (960 by 540 units) fills
// the window (in a 1920 by 1080 window, 2). Never less than NORMAL's, and never so much that the
// window holds less than the least layout (`leastW` by `leastH` units) and the room its text
// takes at other sizes than 1: the largest that fits.
float uiScaleFor(UiSize size, float displayScale, int pixelW, int pixelH, int leastW, int leastH);
