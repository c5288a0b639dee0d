// Which of SDL's renderers to draw with (app/platform/<platform>.cpp). Null is SDL's own choice, the
// graphics card's where there is one (and see makeRenderer where there is none). In a browser the game draws with
// WebGL where the browser has a graphics card behind it, and in software where WebGL would be drawn on the
// processor (rendererForWebGl): its late game runs five times faster in software than through a browser's
// software WebGL, and is the same picture, pixel for pixel, as the desktop's software renderer.
// SDL_RENDER_DRIVER (the page's "?renderer=") still wins wherever the player sets it.
#pragma once

#include <SDL3/SDL.h>

#include <string_view>

const char* rendererForThisSystem();

// Whether an OpenGL driver that names itself `glRenderer` (GL_RENDERER, or a browser's unmasked
// WebGL renderer) draws on the processor.
bool isSoftwareRasteriser(std::string_view glRenderer);

// A page's renderer, from what its browser says renders WebGL (the unmasked renderer; "" where
// there is no WebGL or the browser does not say): SDL's GLES renderer on a graphics card, its
// software renderer where WebGL itself would be drawn on the processor or is unknown.
const char* rendererForWebGl(std::string_view unmaskedRenderer);

// The renderer for the window: the one above, except that where it is OpenGL drawn by a
// software rasteriser (no graphics card: virtual machines, remote desktops, CI), SDL's own
// software renderer, which draws the same picture faster there. SDL_RENDER_DRIVER wins.
SDL_Renderer* makeRenderer(SDL_Window* window);
