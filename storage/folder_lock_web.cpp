// The browser: each tab is a copy of the game with the saves mirrored in its own memory, and
// the copy that writes last would win. Before the game starts, the page asks the browser for a
// lock that one tab of this site holds at a time (Web Locks; app/web/saves.js) and keeps it
// until the tab closes; the answer is read here.
#include "storage/folder_lock.h"

#include <emscripten.h>

// 1: this tab holds the lock; 0: another tab does; -1: the browser keeps no locks; -2: the
// stored saves could not be read into the folder, so nothing may be written over them.
EM_JS(int, pageHoldsSavesLock, (), {
    return Module.pulpslingSaves.unreadable ? -2 : Module.pulpslingSaves.lock;
});

FolderLock::~FolderLock() = default;

FolderLockResult FolderLock::take(const std::filesystem::path& folder, std::string*) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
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
