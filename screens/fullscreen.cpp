#include "screens/fullscreen.h"

#include <string>

#include "base/log.h"

bool windowShowsNothing(const WindowState& window) {
    const SDL_WindowFlags flags = SDL_GetWindowFlags(window.window);
    return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN | SDL_WINDOW_OCCLUDED)) != 0;
}

void toggleFullscreen(WindowState& window) {
    const bool want = !window.fullscreen;
    if (!SDL_SetWindowFullscreen(window.window, want)) {
        sayError(window.log, std::string("Fullscreen toggle failed: ") + SDL_GetError());
        return;
    }
    window.fullscreen = want;
    sayInfo(window.log, window.fullscreen ? "Fullscreen: ON" : "Fullscreen: OFF");
}
