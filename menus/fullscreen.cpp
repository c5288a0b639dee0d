/*
 * Requests the opposite of the current mode from SDL before touching the caller's flag, so a
 * failed call needs no undoing.
 */
#include "menus/fullscreen.h"

#include <string>

#include "app/console.h"

void toggleFullscreen(SDL_Window* window, bool& fullscreen) {
    const bool want = !fullscreen;
    if (!SDL_SetWindowFullscreen(window, want)) {
        sayError(std::string("Fullscreen toggle failed: ") + SDL_GetError());
        return;
    }
    fullscreen = want;
    sayInfo(fullscreen ? "Fullscreen: ON" : "Fullscreen: OFF");
}
