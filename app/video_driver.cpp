/*
 * Picks a display back-end by name from environment values and tells which back-ends present
 * pixels directly; null and empty strings both count as unset.
 */
#include "app/video_driver.h"

#include <SDL3/SDL_stdinc.h>

namespace {

bool named(const char* value) { return value && value[0] != '\0'; }

}  // namespace

const char* preferredVideoDriver(const char* waylandDisplay, const char* x11Display) {
    return named(x11Display) && !named(waylandDisplay) ? "x11" : nullptr;
}

bool showsPixelsItself(const char* videoDriver) {
    return named(videoDriver) && (SDL_strcmp(videoDriver, "x11") == 0 || SDL_strcmp(videoDriver, "windows") == 0);
}
