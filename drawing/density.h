// Drawing at the display's density. The game is laid out in the window's own units (960 by 540
// of them, whatever the display); on a 200 % display each unit is 2 by 2 pixels. The renderer's
// scale turns units into pixels, pictures are sampled from sources larger than they are drawn,
// and text is rasterised at its size times the scale instead of being enlarged afterwards.
#pragma once

#include <SDL3/SDL.h>

#include "assets/sdl_handles.h"
#include "drawing/draw_context.h"

inline constexpr float kInterfaceFontPoints = 18.0f;

// Takes `scale` (window pixels per unit; anything not above 0 counts as 1) for the frames to
// come: the window's renderer scale, the interface font's size in pixels, and a fresh text
// cache when the scale changed.
void setDrawScale(DrawContext& draw, float scale);

// The window's size in layout units: its size in pixels over the scale, rounded.
SDL_Point layoutSize(const DrawContext& draw);

// A texture to draw a layer of `w` by `h` units into, at the window's density: it has as many
// pixels as the same area of the window. Null when render targets are not available.
TextureHandle makeLayer(const DrawContext& draw, SDL_PixelFormat format, int w, int h);

// Makes `layer` the render target, drawn in layout units; false when it cannot be.
bool drawIntoLayer(const DrawContext& draw, SDL_Texture* layer);

// Copies `layer` onto the window's top-left corner pixel for pixel. (Drawn back over its units
// instead, at a scale like 2.34 it would come a pixel short and be stretched.)
void copyLayer(const DrawContext& draw, SDL_Texture* layer);
