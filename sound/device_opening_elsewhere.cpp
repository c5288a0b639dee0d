/*
 * Runs the opening on a separate thread; endOpening joins it, or returns at once if none was
 * started.
 */
#include "sound/device_opening.h"

void startOpening(DeviceOpening& opening, OpenDevice open, SharedMixer& shared) {
    opening.thread = std::thread(open, std::ref(opening), std::ref(shared));
}

void endOpening(DeviceOpening& opening) {
    if (opening.thread.joinable()) {
        opening.thread.join();
    }
}
