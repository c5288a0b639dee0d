// Linux and Windows: the audio device is opened on a thread of its own, so the splash never
// waits for a slow sound system.
#include <SDL3/SDL_thread.h>

#include "sound/device_opening.h"

void startOpening(DeviceOpening& opening, OpenDevice open, SharedMixer& shared) {
    opening.thread = std::thread([&opening, &shared, open] {
        open(opening, shared);
        // The thread is not SDL's own, so SDL cannot free what it keeps for it (the text of an
        // error set there, as when a device fails to open) unless told before the thread ends.
        SDL_CleanupTLS();
    });
}

void endOpening(DeviceOpening& opening) {
    if (opening.thread.joinable()) {
        opening.thread.join();
    }
}
