#include "app/startup.h"

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <memory>
#include <random>
#include <string>

#include "app/console.h"
#include "app/game.h"
#include "app/screen_flow.h"
#include "app/splash.h"
#include "assets/embedded_assets.h"
#include "save/save_file.h"
#include "ui/text.h"

namespace {

void fail(const std::string& prefix) { sayError(prefix + SDL_GetError()); }

void closeFontAndLibraries() {
    TTF_CloseFont(gFont);
    gFont = nullptr;
    TTF_Quit();
    SDL_Quit();
}

// The early exits: the renderer and window go first, then the (still empty) text cache.
void releaseEarly(SDL_Window* window) {
    SDL_DestroyRenderer(gRenderer);
    gRenderer = nullptr;
    SDL_DestroyWindow(window);
    clearTextCache();
    closeFontAndLibraries();
}

void setWindowIcon(SDL_Window* window) {
    SDL_IOStream* stream = SDL_IOFromConstMem(embedded_icon_png, embedded_icon_png_size);
    SDL_Surface* icon = stream ? IMG_Load_IO(stream, true) : nullptr;
    if (icon == nullptr) {
        fail("Failed to load icon.png: ");
        return;
    }
    if (window != nullptr) {
        SDL_SetWindowIcon(window, icon);
    }
    SDL_DestroySurface(icon);
}

}  // namespace

int runPulpsling() {
    // Touches are handled as touches; without this SDL also turns each one into a mouse
    // click, and a single tap would throw two tomatoes.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (!SDL_Init(SDL_INIT_VIDEO)) {
        fail("SDL error: ");
        return 1;
    }
    if (!TTF_Init()) {
        fail("SDL_ttf error: ");
        SDL_Quit();
        return 1;
    }
    gFont = mqOpenEmbeddedFont("ComicNeue-Regular.otf", 18.0f);
    if (gFont == nullptr) {
        fail("Could not open Comic Neue font: ");
        TTF_Quit();
        SDL_Quit();
        return 1;
    }

    // The game state lives on the heap: the animation and lists are not small.
    auto game = std::make_unique<Game>();
    game->window = SDL_CreateWindow("Pulpsling", 960, 540, SDL_WINDOW_RESIZABLE);
    setWindowIcon(game->window);
    if (game->window == nullptr) {
        fail("");
        closeFontAndLibraries();
        return 1;
    }
    gRenderer = SDL_CreateRenderer(game->window, nullptr);
    if (gRenderer == nullptr) {
        fail("");
        SDL_DestroyWindow(game->window);
        closeFontAndLibraries();
        return 1;
    }
    SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_BLEND);
    game->fullscreen = (SDL_GetWindowFlags(game->window) & SDL_WINDOW_FULLSCREEN) != 0;

    if (!showSplash(game->window)) {
        releaseEarly(game->window);
        return 0;
    }
    if (!loadSpriteSet(gRenderer, mqEmbeddedAssetTable(), game->sprites)) {
        releaseSpriteSet(game->sprites);
        releaseEarly(game->window);
        return 1;
    }

    std::random_device randomSource("default");  // kept open until exit
    game->rng.seed(randomSource());

    game->progress = Progress{};
    loadGame(game->progress.points, game->progress.helperCount, game->progress.speedUpgrades);
    const Uint64 now = SDL_GetTicks();
    game->lastFrameTicks = now;
    game->yorl.yorlPhaseStartedAt = now;

    runScreenFlow(*game);

    // Every ordinary end saves, so the active slot's file always exists afterwards.
    saveGame(game->progress.points, game->progress.helperCount, game->progress.speedUpgrades);
    releaseSpriteSet(game->sprites);
    clearTextCache();
    SDL_DestroyRenderer(gRenderer);
    gRenderer = nullptr;
    SDL_DestroyWindow(game->window);
    closeFontAndLibraries();
    return 0;
}
