// The player's standing in the top-left corner of the play screen, with the top-bar buttons
// drawn between the helper count and the slot line.
#pragma once

#include <span>

#include "game/progress.h"
#include "ui/button.h"
#include "ui/draw_context.h"

void drawHud(DrawContext& draw, const Progress& progress, int activeSlot, std::span<const Button> topBarButtons);
