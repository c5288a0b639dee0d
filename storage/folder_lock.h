// One copy of the game per saves folder. Two copies writing the same slots would each
// overwrite what the other announced as saved, so the first copy holds a lock on the folder
// and a second one plays without saving. The system releases the lock when its holder ends in
// any way, a crash included, so a folder is never left locked. One file per platform:
// folder_lock_windows.cpp, folder_lock_elsewhere.cpp (POSIX).
#pragma once

#include <cstdint>
#include <filesystem>

enum class FolderLockResult {
    Held,             // this copy holds the folder
    HeldByAnother,    // another running copy holds it
    HeldByAnotherTab, // a browser: another tab of the game holds the saves
    NotSupported,     // the file system keeps no locks: nothing to hold, saving goes on
    Unreadable,       // the saves a browser keeps could not be read into the folder: no saving
};

// The lock file stays open for as long as this object lives.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Makes `folder` when it is missing and takes the lock on the folder itself, so no file
    // is added beside the saves. Never waits for another copy.
    FolderLockResult take(const std::filesystem::path& folder);

private:
    // The open folder that holds the lock: a file descriptor, or a Windows HANDLE; kNone when
    // no lock is held.
    static constexpr std::intptr_t kNone = -1;
    std::intptr_t held_ = kNone;
};
