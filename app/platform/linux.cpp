// Linux: freed memory handed back to the system, the video driver chosen by the session, and no
// console to reach. (What Linux shares with Windows is in desktop.cpp.)
#include <SDL3/SDL_stdinc.h>
#include <malloc.h>

#include "app/freed_memory.h"
#include "app/system_console.h"
#include "app/video_driver.h"

void returnFreedMemory() { malloc_trim(0); }

const char* videoDriverForThisSystem() {
    return preferredVideoDriver(SDL_getenv("WAYLAND_DISPLAY"), SDL_getenv("DISPLAY"));
}

void reachParentConsole() {}  // the streams are the terminal's, or the session's
