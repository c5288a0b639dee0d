// Benchmarks run on SDL's dummy video driver with the software renderer, like the tests.
#pragma once

#include <SDL3/SDL.h>

// Starts SDL and the font once, with a hidden 960 by 540 window; sets gRenderer and gFont.
SDL_Renderer* benchRenderer();
SDL_Window* benchWindow();
