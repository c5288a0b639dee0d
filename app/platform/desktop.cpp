// Linux and Windows: a window of its own, which goes on drawing while it is hidden and closes
// with the program; SDL picks the renderer; a shutdown that takes too long is cut short.
#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/bounded_shutdown.h"
#include "app/farewell.h"
#include "app/page_frames.h"
#include "app/render_driver.h"
#include "app/window_size.h"

void showFarewell(DrawContext&, int, int) {}  // the window closes with the program

bool framesStopWhileHidden() { return false; }

bool programWaitsBetweenFrames() { return true; }

const char* rendererForThisSystem() { return nullptr; }

bool windowKeepsLeastSize() { return true; }

void endWithinAFewSeconds(int status) {
    // Left to run as the program ends: whichever comes first, the end or the thread, ends it.
    std::thread([status] {
        std::this_thread::sleep_for(std::chrono::milliseconds(kShutdownGraceMs));
        std::_Exit(status);  // every line was flushed as it was written; the save is whole
    }).detach();
}
