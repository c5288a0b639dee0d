// Windows: the saves folder itself, opened for adding files and shared with no other opener
// that wants the same. A second copy's identical open fails with a sharing violation, while
// the player's file manager (which opens the folder to list it) and the saves themselves
// (files made inside it, which do not open the folder) go on as usual. The system closes the
// handle when the game ends in any way.
#include "storage/folder_lock.h"

#include <windows.h>

#include <system_error>

namespace {
HANDLE handleOf(std::intptr_t held) { return reinterpret_cast<HANDLE>(held); }
}  // namespace

FolderLock::~FolderLock() {
    if (held_ != kNone) {
        CloseHandle(handleOf(held_));  // releases the lock
    }
}

FolderLockResult FolderLock::take(const std::filesystem::path& folder, std::string* why) {
    if (held_ != kNone) {
        // A second open of the same folder would meet this process's own handle's sharing.
        CloseHandle(handleOf(held_));
        held_ = kNone;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const HANDLE handle = CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY | FILE_ADD_FILE,
                                      FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);  // needed to open a folder
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD openError = GetLastError();
        if (openError == ERROR_SHARING_VIOLATION) {
            return FolderLockResult::HeldByAnother;
        }
        if (why) {
            *why = std::system_category().message(static_cast<int>(openError));
        }
        return FolderLockResult::CannotOpen;
    }
    held_ = reinterpret_cast<std::intptr_t>(handle);
    return FolderLockResult::Held;
}

bool FolderLock::isOn(const std::filesystem::path& folder) const {
    if (held_ == kNone) {
        return false;
    }
    // Only asked about, never locked: shared with everyone, and opened for its attributes.
    const HANDLE now = CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (now == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION nowInfo{};
    BY_HANDLE_FILE_INFORMATION lockedInfo{};
    const bool same = GetFileInformationByHandle(now, &nowInfo) &&
                      GetFileInformationByHandle(handleOf(held_), &lockedInfo) &&
                      nowInfo.dwVolumeSerialNumber == lockedInfo.dwVolumeSerialNumber &&
                      nowInfo.nFileIndexHigh == lockedInfo.nFileIndexHigh &&
                      nowInfo.nFileIndexLow == lockedInfo.nFileIndexLow;
    CloseHandle(now);
    return same;
}

// Each save's move is written through to the disk by itself (MOVEFILE_WRITE_THROUGH).
bool FolderLock::flush(std::string&) const { return true; }
