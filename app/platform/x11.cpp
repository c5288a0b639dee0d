// X11, where Linux's display may be: its errors about vanished frames let pass. (Xlib's header
// defines macros such as Success and None, so it is kept to this file.)
#include "app/window_system_errors.h"

#include <SDL3/SDL_stdinc.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace {
using XErrorHandlerFunction = int (*)(Display*, XErrorEvent*);
using SetXErrorHandler = XErrorHandlerFunction (*)(XErrorHandlerFunction);

// Xlib as SDL loaded it (the same library, so the same handler): null where it is not loaded.
SetXErrorHandler xlibSetErrorHandler() {
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (xlib == nullptr) {
        return nullptr;
    }
    auto set = reinterpret_cast<SetXErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    dlclose(xlib);  // SDL keeps it loaded
    return set;
}

int passVanishedFrames(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_TranslateCoords) {
        return 0;
    }
    // Any other error gets Xlib's own handling. The handler is given nothing of ours to remember
    // the one before it, and needs not: SDL sets its handlers only for the length of a call and
    // puts back what it found, so the one before is Xlib's default, which Xlib hands back when
    // a handler is put in its place.
    const SetXErrorHandler set = xlibSetErrorHandler();
    if (set == nullptr) {
        return 0;
    }
    set(nullptr);  // Xlib's default in place, so that the next call hands it back
    const XErrorHandlerFunction xlibs = set(passVanishedFrames);
    return xlibs(display, error);
}
}  // namespace

void letVanishedFramesPass(const char* videoDriver) {
    if (videoDriver == nullptr || SDL_strcmp(videoDriver, "x11") != 0) {
        return;
    }
    if (const SetXErrorHandler set = xlibSetErrorHandler()) {
        set(passVanishedFrames);
    }
}
