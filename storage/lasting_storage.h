// Where written files first live in memory and reach lasting storage only later (a browser
// page: its files are copied to IndexedDB), these ask for it and follow what became of it. On a
// desktop every write is on the disk already and they do nothing. The browser:
// storage/platform/web.cpp; Linux and Windows: storage/platform/desktop.cpp.
#pragma once

#include <SDL3/SDL_stdinc.h>

#include <string>
#include <vector>

#include "base/log.h"
#include "rules/helpers.h"
#include "rules/progress.h"
#include "storage/save_store.h"

enum class Keep {
    Soon,  // as frequent as scoring: kept as the storage allows, nothing waits for it
    Now,   // an explicit save, a purchase, leaving play: kept as lastingly as the storage can
};

// Asks for the files just written to be kept. Answers why the lasting storage refuses them
// while it does (the browser's storage full, or taken away), "" while it keeps them: a write
// that lands only in memory then is a failed write.
std::string keepWrittenFiles(Log* log, Keep when);

// Once a frame: what became of the copies since the last call. A copy that failed is a failed
// save (said, and NOT SAVING shown); the first that works again says so. Where another copy of
// the game saved and stopped (a second browser tab whose first tab closed), this one takes over
// the saving: what that copy stored is read; where this one played on in its active slot, the
// stored save is kept aside and `progress` saved over it at once, otherwise the stored save is
// loaded into `progress` (its kids scheduled from `frameNow`).
void followLastingStorage(SaveStore& store, Progress& progress, std::vector<Helper>& helpers, Uint64 frameNow);

// Whether a line said may show on screen yet. A line that says a write succeeded ("Saved slot
// 1!") waits, where written files reach lasting storage only later, until the copy that holds
// the write has completed, and never shows after a copy that failed: the screen says what the
// streams say. Every other line shows at once, and on a desktop every line does.
enum class LineOnScreen { Show, Wait, Drop };
LineOnScreen lineOnScreen(const SaidLine& line);

// A quiet line for the saves panel where the storage may not keep the saves for good (a browser
// that would not promise to keep the site's data); "" where nothing needs saying.
Message lastingStorageNote();
