// Following the display's density: the game is laid out in the same units everywhere and drawn
// at as many pixels a unit as the window's display has (drawing/density.h); a window that keeps
// a least size keeps it in its own units at that density.
#pragma once

#include <SDL3/SDL.h>

#include "drawing/draw_context.h"
#include "rules/ui_size.h"

// A window moved to a display of another density, or the player changed the display's scale:
// the frames from now on are laid out the same and drawn at the new density. (And a page
// smaller than the least layout draws it smaller.) The player's UI SIZE draws at more pixels a
// unit still (app/ui_scale.h), followed the same way when it is chosen or the window resized.
void followDisplayScale(SDL_Window* window, DrawContext& draw, UiSize uiSize);

// Nothing on any screen overlaps down to the least layout (measured by the tests); smaller, it
// would. The window measures its minimum in its own units, which are pixels on X11 and Windows
// and points on Wayland and in the browser.
void setLayoutMinimumSize(SDL_Window* window);
