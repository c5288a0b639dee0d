// The credits view of the title screen: a heading and three credit lines above BACK.
#pragma once

#include <vector>

#include "drawing/text.h"

std::vector<TextLine> creditsLines(float windowWidth, float windowHeight);
