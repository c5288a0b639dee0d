// Saves on POSIX systems: Linux, and the browser's file system.
#include "storage/file_io.h"
#include "storage/lasting_storage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <cstring>
#include <system_error>

#include "base/log.h"

namespace {

std::string describe(int error) { return std::generic_category().message(error); }

// A link at the save path is written through: the file replaced is the one it points at, so
// the link keeps working. A chain longer than the system itself would follow is an error, not
// a reason to replace the last link with a file.
constexpr int kMostLinksFollowed = 40;

std::optional<std::filesystem::path> throughLinks(std::filesystem::path path) {
    for (int step = 0; step <= kMostLinksFollowed; ++step) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) || error) {
            return path;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) {
            return path;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

bool writeAll(int fd, const std::string& bytes) {
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Each write gets a temporary file of its own, made new: whatever already has a name beside
// the save (a planted link, a folder, another copy's file, a crash's leftover) is never opened,
// followed or waited for. Returns the open file, or -1 with errno set.
std::atomic<unsigned> temporaryCount{0};

int createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++temporaryCount);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

void removeTemporary(Log* log, const std::filesystem::path& temporary) {
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        sayError(log, "Could not remove the temporary file " + shownPath(temporary) + ": " + describe(errno));
    }
}

// The rename itself is only durable once the folder that holds it is flushed too. The folder is
// opened before the rename, so that a folder that cannot be opened fails the save before the
// save is in place: a save said to have failed is then never the one on the disk.
int openFolder(const std::filesystem::path& folder) {
    return ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// A file system that cannot flush a folder says EINVAL: there is nothing more to do, and that
// is fine.
bool flushFolder(int folder, std::string& why) {
    const bool flushed = ::fsync(folder) == 0 || errno == EINVAL;
    why = flushed ? "" : describe(errno);
    return flushed;
}

FileWrite failed(WriteStep step, int error) { return FileWrite{step, describe(error)}; }

}  // namespace

FileWrite replaceFile(Log* log, const std::filesystem::path& path, const std::string& bytes, Flush flush,
                      const FolderLock* heldFolder) {
    std::error_code folderError;
    std::filesystem::create_directories(path.parent_path(), folderError);
    if (folderError) {
        return FileWrite{WriteStep::Prepare, folderError.message()};
    }
    const std::optional<std::filesystem::path> target = throughLinks(path);
    if (!target) {
        return failed(WriteStep::Prepare, ELOOP);
    }
    std::filesystem::path temporary;
    const int fd = createTemporary(*target, temporary);
    if (fd < 0) {
        return failed(errno == ENAMETOOLONG ? WriteStep::Prepare : WriteStep::Open, errno);
    }
    bool ok = writeAll(fd, bytes);
    if (ok && flush == Flush::Yes) {
        ok = ::fdatasync(fd) == 0;
    }
    int writeError = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        writeError = errno;
    }
    if (!ok) {
        const FileWrite failure = failed(WriteStep::Finish, writeError);
        removeTemporary(log, temporary);
        return failure;
    }
    // The held folder is flushed through the lock's own open folder: a folder the player may
    // write to but not open is then flushed all the same.
    const bool inHeldFolder = heldFolder && heldFolder->held() && target->parent_path() == path.parent_path();
    const int folder = flush == Flush::Yes && !inHeldFolder ? openFolder(target->parent_path()) : -1;
    if (flush == Flush::Yes && !inHeldFolder && folder < 0) {
        const FileWrite failure = failed(WriteStep::FlushFolder, errno);
        removeTemporary(log, temporary);
        return failure;
    }
    if (::rename(temporary.c_str(), target->c_str()) != 0) {
        const FileWrite failure = failed(WriteStep::Rename, errno);
        removeTemporary(log, temporary);
        if (folder >= 0) {
            ::close(folder);
        }
        return failure;
    }
    if (flush == Flush::Yes) {
        FileWrite flushed{WriteStep::FlushFolder, ""};
        const bool done = inHeldFolder ? heldFolder->flush(flushed.why) : flushFolder(folder, flushed.why);
        if (folder >= 0) {
            ::close(folder);
        }
        if (!done) {
            return flushed;  // in place, but perhaps not yet on the disk
        }
    }
    keepWrittenFiles(log, flush == Flush::Yes ? Keep::Now : Keep::Soon);
    return FileWrite{};
}

bool processStillRuns(unsigned long process) {
    if (process == static_cast<unsigned long>(::getpid())) {
        return false;
    }
    // A process of another user may not be signalled, but it runs.
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

FileRead readRegularFile(const std::filesystem::path& path, std::size_t largest) {
    FileRead read;
    // Non-blocking, so that a FIFO at the path cannot hold the game before it is looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            read.status = ReadStatus::Missing;
        } else {
            read.status = ReadStatus::Unreadable;
            read.problem = std::strerror(errno);
        }
        return read;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        read.status = ReadStatus::Unreadable;
        read.problem = "not a regular file";
        return read;
    }
    // The size said first, and then no byte past the limit read, in case the file grows.
    if (static_cast<std::uintmax_t>(info.st_size) > largest) {
        ::close(fd);
        read.status = ReadStatus::TooLarge;
        return read;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            read.status = ReadStatus::Unreadable;
            read.problem = std::strerror(errno);
            ::close(fd);
            return read;
        }
        if (got == 0) {
            break;
        }
        if (read.bytes.size() + static_cast<std::size_t>(got) > largest) {
            ::close(fd);
            read.bytes.clear();
            read.status = ReadStatus::TooLarge;
            return read;
        }
        read.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    read.status = ReadStatus::Read;
    return read;
}

std::filesystem::path moveAside(const std::filesystem::path& path) {
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path kept = path;
        kept += ".rejected-" + std::to_string(n);
        struct stat taken {};
        if (::lstat(kept.c_str(), &taken) == 0 || errno != ENOENT) {
            continue;  // taken, or not even looked at: try the next name
        }
        // link() fails rather than replace a name taken in the meantime; a folder cannot be
        // linked, so it is renamed after the same check.
        if (::link(path.c_str(), kept.c_str()) == 0) {
            ::unlink(path.c_str());
            return kept;
        }
        if (errno == EEXIST) {
            continue;
        }
        if (::rename(path.c_str(), kept.c_str()) == 0) {
            return kept;
        }
        return {};
    }
    return {};
}

bool mayKeepFilesIn(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error) &&
           ::faccessat(AT_FDCWD, folder.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) == 0;
}
