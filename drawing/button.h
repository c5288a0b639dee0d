// The one kind of control: a labelled rectangle. Screens rebuild their buttons every frame and
// use the same rectangle to draw and to hit-test; whether a button is enabled is the screen's
// decision, passed in when drawing.
#pragma once

#include <SDL3/SDL.h>

#include <string>

#include "drawing/draw_context.h"

struct Button {
    SDL_FRect rect{};
    std::string label;
};

// An enabled button under the context's pointer is drawn a shade lighter, and a shade darker
// while the pointer is held down on it; a disabled one never changes.
void drawButton(DrawContext& draw, const Button& button, bool enabled);

// Edges included; a not-a-number coordinate is never inside.
bool insideButton(float x, float y, const SDL_FRect& rect);
