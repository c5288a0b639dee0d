/*
 * Feeds the session's Wayland and X display variables to preferredVideoDriver.
 */
#include <SDL3/SDL_stdinc.h>

#include "app/video_driver.h"

const char* videoDriverForThisSystem() {
    return preferredVideoDriver(SDL_getenv("WAYLAND_DISPLAY"), SDL_getenv("DISPLAY"));
}
