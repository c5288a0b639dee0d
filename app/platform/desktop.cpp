// Linux and Windows: a window of its own, which goes on drawing while it is hidden and closes
// with the program; SDL picks the renderer.
#include "app/farewell.h"
#include "app/page_frames.h"
#include "app/render_driver.h"
#include "app/window_size.h"

void showFarewell(DrawContext&, int, int) {}  // the window closes with the program

bool framesStopWhileHidden() { return false; }

bool programWaitsBetweenFrames() { return true; }

const char* rendererForThisSystem() { return nullptr; }

bool windowKeepsLeastSize() { return true; }
