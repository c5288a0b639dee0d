// The browser: the saves folder is IndexedDB's, mirrored in memory (the page mounts it before
// the game starts, app/web/saves.js). The page copies the folder out, at most about once a
// second when asked for soon, and at once when asked for now or when the page is hidden.
#include "storage/lasting_storage.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

EM_JS(void, askPageToKeepSaves, (int now), { Module.pulpslingSaves.keep(now !== 0); });
// Why the last copy failed, once; null when none did.
EM_JS(char*, pageCopyProblem, (), {
    const problem = Module.pulpslingSaves.takeProblem();
    return problem === null ? 0 : stringToNewUTF8(problem);
});
EM_JS_DEPS(pulpsling_lasting, "$stringToNewUTF8");

void keepWrittenFiles(Log* log, Keep when) {
    // Said where the player sees it: a call with no log leaves it to the next one with a log.
    if (char* problem = log != nullptr ? pageCopyProblem() : nullptr) {
        sayError(log, std::string("Could not keep the saves in the browser's storage: ") + problem);
        std::free(problem);
    }
    askPageToKeepSaves(when == Keep::Now ? 1 : 0);
}
