/*
 * In the browser this makes startApp turn on frame catch-up.
 */
#include "app/page_frames.h"

bool framesStopWhileHidden() { return true; }
