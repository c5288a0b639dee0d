#include "tests/bench_support.h"

#include <SDL3_ttf/SDL_ttf.h>

#include <cstdlib>

#include "assets/embedded_assets.h"
#include "ui/text.h"

namespace {
SDL_Window* window = nullptr;

void start() {
    if (window != nullptr) {
        return;
    }
    SDL_setenv_unsafe("SDL_VIDEODRIVER", "dummy", 1);
    if (!SDL_Init(SDL_INIT_VIDEO) || !TTF_Init()) {
        std::abort();
    }
    window = SDL_CreateWindow("Pulpsling benchmark", 960, 540, SDL_WINDOW_HIDDEN);
    gRenderer = SDL_CreateRenderer(window, "software");
    gFont = mqOpenEmbeddedFont("ComicNeue-Regular.otf", 18.0f);
    if (gRenderer == nullptr || gFont == nullptr) {
        std::abort();
    }
    SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_BLEND);
}
}  // namespace

SDL_Renderer* benchRenderer() {
    start();
    return gRenderer;
}

SDL_Window* benchWindow() {
    start();
    return window;
}
