/*
 * The first call to any function here builds the window, renderer and fonts; later calls share
 * them, so a resized window stays resized for the next benchmark.
 */
#include "tests/bench_support.h"

#include <SDL3_ttf/SDL_ttf.h>

#include <cstdlib>

#include "assets/embedded_assets.h"

namespace {
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
TTF_Font* font = nullptr;
TTF_Font* letters = nullptr;

void start() {
    if (window != nullptr) {
        return;
    }
    // Set before SDL_Init, which picks the video driver; the 1 overrides a value already in the
    // environment.
    SDL_setenv_unsafe("SDL_VIDEODRIVER", "dummy", 1);
    if (!SDL_Init(SDL_INIT_VIDEO) || !TTF_Init()) {
        std::abort();
    }
    window = SDL_CreateWindow("Pulpsling benchmark", 960, 540, 0);
    renderer = SDL_CreateRenderer(window, "software");
    font = openInterfaceFont(18.0f, letters);
    if (renderer == nullptr || font == nullptr) {
        std::abort();
    }
    // Renderers start with blending off, so translucent fills would replace what lies beneath.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}
}  // namespace

SDL_Renderer* benchRenderer() {
    start();
    return renderer;
}

SDL_Window* benchWindow() {
    start();
    return window;
}

TTF_Font* benchFont() {
    start();
    return font;
}

void useBenchWindow(Game& game) {
    start();
    game.window = WindowState{window, false};
    game.draw.renderer = renderer;
    game.draw.font = font;
    game.draw.letters = letters;
}
