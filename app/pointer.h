// Where the pointer is for the buttons' shades: a finger while one touches, else the mouse while
// it is over the window, in layout units. (What a press does is the screens' own, from its event.)
#pragma once

#include <SDL3/SDL.h>

#include "drawing/draw_context.h"

struct Pointer {
    bool touching = false;  // a finger on the screen: it shows the pressed shade as the mouse does
    SDL_FPoint touchAt{};   // layout units
};

// Follows the fingers' events; a touch is a fraction of the window, `layout` its size in units.
void followTouch(Pointer& pointer, const SDL_Event& event, SDL_Point layout);

// The mouse's place in layout units, from the window's own units.
SDL_FPoint inLayoutUnits(SDL_Renderer* renderer, float x, float y);

// Puts the pointer's place, and whether it is pressed, where the screens' drawing reads it.
void trackPointer(DrawContext& draw, const Pointer& pointer, SDL_Window* window);
