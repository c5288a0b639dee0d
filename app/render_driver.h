// Which of SDL's renderers to draw with (app/platform/<platform>.cpp). Null is SDL's own choice, the
// graphics card's where there is one (and see makeRenderer where there is none). In a browser the game draws in
// software: its late game runs five times faster there than through WebGL in a browser without a graphics card
// (Chromium's software WebGL), and is the same picture, pixel for pixel, as the desktop's
// software renderer. SDL_RENDER_DRIVER still wins wherever the player sets it.
#pragma once

#include <SDL3/SDL.h>

#include <string_view>

const char* rendererForThisSystem();

// Whether an OpenGL driver that names itself `glRenderer` (GL_RENDERER) draws on the processor.
bool isSoftwareRasteriser(std::string_view glRenderer);

// The renderer for the window: the one above, except that where it is OpenGL drawn by a
// software rasteriser (no graphics card: virtual machines, remote desktops, CI), SDL's own
// software renderer, which draws the same picture faster there. SDL_RENDER_DRIVER wins.
SDL_Renderer* makeRenderer(SDL_Window* window);
