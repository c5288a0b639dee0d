// The player's standing in the top-left corner of the play screen, with the top-bar buttons
// drawn between the helper count and the slot line.
#pragma once

#include <span>
#include <string_view>

#include "rules/progress.h"
#include "drawing/button.h"
#include "drawing/draw_context.h"

// `notSaving`: why progress is not being saved (this copy does not save, or its writes fail),
// which the player must see; "" while it saves. `pointsPulse` (0 to 1) lights the points line
// up as a point arrives.
void drawHud(DrawContext& draw, const Progress& progress, int activeSlot, std::string_view notSaving,
             std::span<const Button> topBarButtons, float pointsPulse = 0.0f);

// The warning that progress is not being saved, at a top-left position, in a colour that stands
// out from what lies behind it.
void drawNotSavingLine(DrawContext& draw, float x, float y, std::string_view label, SDL_Color colour);
