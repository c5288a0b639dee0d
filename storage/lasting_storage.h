// Where written files first live in memory and reach lasting storage only when asked (a browser
// page: its files are copied to IndexedDB), these ask for it. On a desktop every write is on
// the disk already and they do nothing. The browser: storage/platform/web.cpp; Linux
// and Windows: storage/platform/desktop.cpp.
#pragma once

#include "base/log.h"

enum class Keep {
    Soon,  // within about a second, for saves as frequent as scoring
    Now,   // at once: an explicit save, a purchase, leaving play
};

// A copy that failed since the last call is said through `log` (the browser's storage full, or
// taken away), or through the next call's log when this one has none.
void keepWrittenFiles(Log* log, Keep when);
