// The browser: the saves folder is IndexedDB's, mirrored in the page's memory (app/web/saves.js
// mounts it before the game starts); one tab saves at a time; files are carried in and out by
// hand; the page's side of all this is app/web/saves.js. (The file system's steps are in
// posix.cpp, shared with Linux.)
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "storage/file_io.h"
#include "storage/folder_lock.h"
#include "storage/hand_carried_files.h"
#include "storage/lasting_storage.h"
#include "storage/player_folders.h"

// --- The saves folder's lock. Each tab is a copy of the game with the saves mirrored in its
// own memory, and the copy that writes last would win. Before the game starts, the page asks
// the browser for a lock that one tab of this site holds at a time (Web Locks) and keeps it
// until the tab closes; the answer is read here.

// 1: this tab holds the lock; 0: another tab does; -1: the browser keeps no locks; -2: the
// stored saves could not be read into the folder, so nothing may be written over them.
// clang-format off
EM_JS(int, pageHoldsSavesLock, (), {
    return Module.pulpslingSaves.unreadable ? -2 : Module.pulpslingSaves.lock;
});
// clang-format on

FolderLock::~FolderLock() = default;

FolderLockResult FolderLock::take(const std::filesystem::path& folder, std::string*) {
    makeFolders(folder);  // a failure shows in the open below
    switch (pageHoldsSavesLock()) {
        case 1:
            held_ = 0;  // held for this tab by the page, until the tab closes
            return FolderLockResult::Held;
        case 0:
            return FolderLockResult::HeldByAnotherTab;
        case -2:
            return FolderLockResult::Unreadable;
        default:
            return FolderLockResult::NotSupported;
    }
}

// The folder lives in the page's memory, where nothing else can move it.
bool FolderLock::isOn(const std::filesystem::path&) const { return held_ != kNone; }

// The page copies the folder to the browser's storage as a whole (lasting_storage.h).
bool FolderLock::flush(std::string&) const { return true; }

// --- The player's folders. The program's folder is the page's own file system, where the page
// mounts the browser's lasting storage as "saves". There is nowhere else to try.
std::vector<std::filesystem::path> playerDataFolders() { return {}; }

// --- Lasting storage. The page copies the folder out to IndexedDB, at most about once a second
// when asked for soon, and at once when asked for now or when the page is hidden.

// clang-format off
EM_JS(void, askPageToKeepSaves, (int now), { Module.pulpslingSaves.keep(now !== 0); });
// Why the last copy failed, once; null when none did.
EM_JS(char*, pageCopyProblem, (), {
    const problem = Module.pulpslingSaves.takeProblem();
    return problem === null ? 0 : stringToNewUTF8(problem);
});
// clang-format on
EM_JS_DEPS(pulpsling_lasting, "$stringToNewUTF8");

void keepWrittenFiles(Log* log, Keep when) {
    // Said where the player sees it: a call with no log leaves it to the next one with a log.
    if (char* problem = log != nullptr ? pageCopyProblem() : nullptr) {
        sayError(log, std::string("Could not keep the saves in the browser's storage: ") + problem);
        std::free(problem);
    }
    askPageToKeepSaves(when == Keep::Now ? 1 : 0);
}

// --- Files carried by hand: a download through a link the page clicks, and a file picked
// through the page's file chooser. The chooser answers later, between frames; the page keeps
// the picked file until the game takes it.

// clang-format off
EM_JS(int, pageOfferDownload, (const char* name, const char* bytes, int size), {
    return Module.pulpslingSaves.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size)) ? 1 : 0;
});
EM_JS(void, pageAskForFile, (int largest), { Module.pulpslingSaves.pick(largest); });
// -1 while nothing was picked; the size otherwise (-2 for a file larger than allowed).
EM_JS(int, pagePickedSize, (), {
    const picked = Module.pulpslingSaves.picked;
    return picked ? (picked.bytes ? picked.bytes.length : -2) : -1;
});
EM_JS(char*, pageTakePicked, (char* into), {
    const picked = Module.pulpslingSaves.picked;
    Module.pulpslingSaves.picked = null;
    if (picked.bytes) {
        HEAPU8.set(picked.bytes, into);
    }
    return stringToNewUTF8(picked.name);
});
// clang-format on
EM_JS_DEPS(pulpsling_files, "$stringToNewUTF8,$UTF8ToString");

bool filesCarriedByHand() { return true; }

bool offerDownload(const std::string& fileName, const std::string& bytes) {
    return pageOfferDownload(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0;
}

void askForFile() { pageAskForFile(static_cast<int>(kLargestPickedFile)); }

std::optional<PickedFile> takePickedFile() {
    const int size = pagePickedSize();
    if (size == -1) {
        return std::nullopt;
    }
    PickedFile file;
    file.tooLarge = size < 0;
    file.bytes.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    char* name = pageTakePicked(file.bytes.data());
    file.name = name != nullptr ? name : "";
    std::free(name);
    return file;
}
