// Which of SDL's renderers to draw with (app/platform/<platform>.cpp). Null is SDL's own choice, the
// graphics card's where there is one. In a browser the game draws in software: its late game
// runs five times faster there than through WebGL in a browser without a graphics card
// (Chromium's software WebGL), and is the same picture, pixel for pixel, as the desktop's
// software renderer. SDL_RENDER_DRIVER still wins wherever the player sets it.
#pragma once

const char* rendererForThisSystem();
