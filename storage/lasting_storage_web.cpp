// The browser: the saves folder is IndexedDB's, mirrored in memory (the page mounts it before
// the game starts, app/web/saves.js). The page copies the folder out, at most about once a
// second when asked for soon, and at once when asked for now or when the page is hidden.
#include "storage/lasting_storage.h"

#include <emscripten.h>

EM_JS(void, askPageToKeepSaves, (int now), { Module.pulpslingSaves.keep(now !== 0); });

void keepWrittenFiles(Keep when) { askPageToKeepSaves(when == Keep::Now ? 1 : 0); }
