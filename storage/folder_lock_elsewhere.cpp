// POSIX: flock on the saves folder itself.
#include "storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

FolderLock::~FolderLock() {
    if (held_ != kNone) {
        ::close(static_cast<int>(held_));  // releases the lock
    }
}

FolderLockResult FolderLock::take(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // A folder that cannot be made or opened cannot hold saves either; saving reports that.
        return FolderLockResult::NotSupported;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int lockError = errno;
        ::close(fd);
        return lockError == EWOULDBLOCK ? FolderLockResult::HeldByAnother : FolderLockResult::NotSupported;
    }
    if (held_ != kNone) {
        ::close(static_cast<int>(held_));
    }
    held_ = fd;
    return FolderLockResult::Held;
}
