// Windows: the saves folder itself, opened for adding files and shared with no other opener
// that wants the same. A second copy's identical open fails with a sharing violation, while
// the player's file manager (which opens the folder to list it) and the saves themselves
// (files made inside it, which do not open the folder) go on as usual. The system closes the
// handle when the game ends in any way.
#include "storage/folder_lock.h"

#include <windows.h>


namespace {
HANDLE handleOf(std::intptr_t held) { return reinterpret_cast<HANDLE>(held); }
}  // namespace

FolderLock::~FolderLock() {
    if (held_ != kNone) {
        CloseHandle(handleOf(held_));  // releases the lock
    }
}

FolderLockResult FolderLock::take(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const HANDLE handle = CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY | FILE_ADD_FILE,
                                      FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);  // needed to open a folder
    if (handle == INVALID_HANDLE_VALUE) {
        // A folder that cannot be made or opened cannot hold saves either; saving reports that.
        return GetLastError() == ERROR_SHARING_VIOLATION ? FolderLockResult::HeldByAnother
                                                         : FolderLockResult::NotSupported;
    }
    if (held_ != kNone) {
        CloseHandle(handleOf(held_));
    }
    held_ = reinterpret_cast<std::intptr_t>(handle);
    return FolderLockResult::Held;
}
