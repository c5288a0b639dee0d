// The credits view of the title screen: a heading and three credit lines above BACK.
#pragma once

#include <vector>

#include "drawing/draw_context.h"
#include "drawing/text.h"

std::vector<TextLine> creditsLines(const DrawContext& draw, float windowWidth, float windowHeight);
