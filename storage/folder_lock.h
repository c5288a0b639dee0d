// One copy of the game per saves folder. Two copies writing the same slots would each
// overwrite what the other announced as saved, so the first copy holds a lock on the folder
// and a second one plays without saving. The system releases the lock when its holder ends in
// any way, a crash included, so a folder is never left locked. The lock is on the folder itself,
// so a folder removed, renamed or replaced while the game runs leaves it on the old one: before
// each write the game asks whether the folder at the saves path is still the one it holds (see
// holdSavesFolder). Each platform in storage/platform/: linux.cpp (flock),
// windows.cpp (a sharing mode), web.cpp (the page's Web Lock).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

enum class FolderLockResult {
    Held,              // this copy holds the folder
    HeldByAnother,     // another running copy holds it
    HeldByAnotherTab,  // a browser: another tab of the game holds the saves
    NotSupported,      // the file system keeps no locks: nothing to hold, saving goes on
    CannotOpen,        // the folder could not be made or opened (`why` says why): nothing is held
    Unreadable,        // the saves a browser keeps could not be read into the folder: no saving
    StorageRefused,    // a browser keeps no storage for the page here (site data blocked, a
                       // frame sandboxed without same-origin): no saving, EXPORT still works
};

// The folder stays open, and locked, for as long as this object lives.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Makes `folder` when it is missing and takes the lock on the folder itself, so no file
    // is added beside the saves. Never waits for another copy. A lock held before is let go
    // first: this process may not hold two, and the old folder is left for good.
    FolderLockResult take(const std::filesystem::path& folder, std::string* why = nullptr);

    bool held() const { return held_ != kNone; }

    // Whether the folder now at `folder` is the very one held: false once the held folder was
    // removed, renamed or replaced (by another folder or a link to one).
    bool isOn(const std::filesystem::path& folder) const;

    // Makes the names last added to or replaced in the held folder last through a power cut.
    // A file system that cannot flush folders has nothing more to do and counts as flushed.
    bool flush(std::string& why) const;

private:
    // The open folder that holds the lock: a file descriptor, or a Windows HANDLE; kNone when
    // no lock is held.
    static constexpr std::intptr_t kNone = -1;
    std::intptr_t held_ = kNone;
};
