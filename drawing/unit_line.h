// A line one layout unit wide, whole at every scale. Under a render scale SDL draws a line as
// squares of the scale's size at the line's steps in layout units; between whole scales (125 %,
// 150 %, 175 %) those squares round to pixels unevenly and a slanted line breaks into dots. There
// it is drawn as a one-pixel line between its ends in pixels instead; at whole scales it is drawn
// as SDL always drew it, so those pictures do not change.
#pragma once

#include <SDL3/SDL.h>

void drawUnitLine(SDL_Renderer* renderer, float x1, float y1, float x2, float y2);
