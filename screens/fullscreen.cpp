#include "screens/fullscreen.h"

#include <string>

#include "base/log.h"

void toggleFullscreen(WindowState& window) {
    const bool want = !window.fullscreen;
    if (!SDL_SetWindowFullscreen(window.window, want)) {
        sayError(window.log, std::string("Fullscreen toggle failed: ") + SDL_GetError());
        return;
    }
    window.fullscreen = want;
    sayInfo(window.log, window.fullscreen ? "Fullscreen: ON" : "Fullscreen: OFF");
}
