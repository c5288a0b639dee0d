// Benchmarks run on SDL's dummy video driver with the software renderer, like the tests.
#pragma once

#include <SDL3/SDL.h>

#include <SDL3_ttf/SDL_ttf.h>

#include "screens/game.h"

// Starts SDL and the font once, with a hidden 960 by 540 window and the software renderer.
SDL_Renderer* benchRenderer();
SDL_Window* benchWindow();
TTF_Font* benchFont();

// Lends the benchmark window, renderer and font to a game record.
void useBenchWindow(Game& game);
