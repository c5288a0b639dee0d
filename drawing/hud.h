// The player's standing in the top-left corner of the play screen, beside the top row's buttons.
#pragma once

#include <string_view>
#include <vector>

#include "rules/progress.h"
#include "drawing/draw_context.h"
#include "drawing/text.h"

// The points, the kids, the slot and what the kids earn, one line each, and under them, while
// progress is not being saved, `notSaving`: why (this copy does not save, or its writes fail),
// which the player must see.
std::vector<TextLine> hudLines(const Progress& progress, int activeSlot, const Message& notSaving,
                               Language language = Language::English);

// The HUD's lines. `pointsPulse` (0 to 1) lights the points line up as a point arrives.
void drawHud(DrawContext& draw, const std::vector<TextLine>& lines, float pointsPulse = 0.0f);
