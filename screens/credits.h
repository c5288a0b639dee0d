// The credits view of the title screen: a heading and three credit lines above BACK.
#pragma once

#include "drawing/draw_context.h"

void drawCredits(DrawContext& draw, float windowWidth, float windowHeight);
