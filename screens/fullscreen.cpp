/*
 * Asks SDL to change the window's mode and keeps WindowState in step with the answer. Both entry
 * points go through setFullscreen, but only the toggle announces a success.
 */
#include "screens/fullscreen.h"

#include <string>

#include "base/log.h"

bool windowShowsNothing(const WindowState& window) {
    const SDL_WindowFlags flags = SDL_GetWindowFlags(window.window);
    return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN | SDL_WINDOW_OCCLUDED)) != 0;
}

namespace {
bool setFullscreen(WindowState& window, bool want) {
    if (!SDL_SetWindowFullscreen(window.window, want)) {
        sayError(window.log, Message{TextId::FullscreenFailed, {{"reason", SDL_GetError()}}});
        return false;
    }
    // Reached only once SDL accepted, so after a refusal the next toggle asks for the same mode
    // again.
    window.fullscreen = want;
    return true;
}
}  // namespace

void toggleFullscreen(WindowState& window) {
    if (setFullscreen(window, !window.fullscreen)) {
        sayInfo(window.log, Message{window.fullscreen ? TextId::FullscreenSaidOn : TextId::FullscreenSaidOff});
    }
}

void applyRememberedFullscreen(WindowState& window, bool fullscreen) {
    if (fullscreen != window.fullscreen) {
        setFullscreen(window, fullscreen);
    }
}
