// What the player sees once the game has ended. On a desktop the window closes with the
// program, and nothing is drawn (app/platform/desktop.cpp); a browser tab stays open on the last
// picture, so there the canvas says that the game has ended and the tab can be closed
// (app/platform/web.cpp).
#pragma once

#include "drawing/draw_context.h"

void showFarewell(DrawContext& draw, int windowWidth, int windowHeight);
