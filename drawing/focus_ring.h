// What shows where a key or a gamepad is: a ring around the focused button, or a mark on the
// play field where a throw from the pad would land.
#pragma once

#include <SDL3/SDL.h>

#include <array>

#include "drawing/draw_context.h"

// The four sides of the ring around `button`: two units thick, three outside its edge.
std::array<SDL_FRect, 4> focusRingSides(const SDL_FRect& button);

// The ring, in the dark of the buttons' labels: it reads on a button's pink, the white field
// and the pause's dimmed picture.
void drawFocusRing(DrawContext& draw, const SDL_FRect& button);

// A ring with a dot and four ticks, centred on `at`.
void drawAimMark(DrawContext& draw, SDL_FPoint at);
