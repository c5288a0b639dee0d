// Linux: the saves folder locked with flock, and the player's data folders by the XDG base
// directory rules. (The file system's steps are in posix.cpp, shared with the browser; what
// Linux lacks of the browser's, in desktop.cpp.)
#include "storage/file_io.h"
#include "storage/folder_lock.h"
#include "storage/player_folders.h"
#include "storage/save_location.h"

#include <SDL3/SDL_stdinc.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {
std::string describe(int error) { return std::generic_category().message(error); }
}  // namespace

FolderLock::~FolderLock() {
    if (held_ != kNone) {
        ::close(static_cast<int>(held_));  // releases the lock
    }
}

FolderLockResult FolderLock::take(const std::filesystem::path& folder, std::string* why) {
    if (held_ != kNone) {
        // Locks belong to open folders, not to processes: a second open of the same folder
        // would find this process's own lock in the way.
        ::close(static_cast<int>(held_));
        held_ = kNone;
    }
    makeFolders(folder);  // a failure shows in the open below
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (why) {
            *why = describe(errno);
        }
        return FolderLockResult::CannotOpen;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int lockError = errno;
        ::close(fd);
        return lockError == EWOULDBLOCK ? FolderLockResult::HeldByAnother : FolderLockResult::NotSupported;
    }
    held_ = fd;
    return FolderLockResult::Held;
}

bool FolderLock::isOn(const std::filesystem::path& folder) const {
    struct stat now {};
    struct stat locked {};
    return held_ != kNone && ::stat(folder.c_str(), &now) == 0 && ::fstat(static_cast<int>(held_), &locked) == 0 &&
           now.st_dev == locked.st_dev && now.st_ino == locked.st_ino;
}

bool FolderLock::flush(std::string& why) const {
    if (held_ == kNone || ::fsync(static_cast<int>(held_)) == 0 || errno == EINVAL) {
        return true;
    }
    why = describe(errno);
    return false;
}

std::vector<std::filesystem::path> playerDataFolders() {
    return userDataFolders(SDL_getenv("XDG_DATA_HOME"), SDL_getenv("HOME"));
}
