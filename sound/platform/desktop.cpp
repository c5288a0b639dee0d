// Linux and Windows: the audio device is opened on a thread of its own, so the splash never
// waits for a slow sound system.
#include "sound/device_opening.h"

void startOpening(DeviceOpening& opening, OpenDevice open, SharedMixer& shared) {
    opening.thread = std::thread(open, std::ref(opening), std::ref(shared));
}

void endOpening(DeviceOpening& opening) {
    if (opening.thread.joinable()) {
        opening.thread.join();
    }
}
