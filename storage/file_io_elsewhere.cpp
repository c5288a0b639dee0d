// Saves on POSIX systems: Linux, and the browser's file system.
#include "storage/file_io.h"
#include "storage/lasting_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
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
        sayError(log, "Could not remove the temporary save file " + shownPath(temporary) + ": " + describe(errno));
    }
}

// The rename itself is only durable once the folder that holds it is flushed too. A file
// system that cannot flush a folder says EINVAL: there is nothing more to do, and that is fine.
bool flushFolder(Log* log, const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        sayError(log, "Save failed: could not flush the save folder: " + describe(errno));
        return false;
    }
    const bool flushed = ::fsync(fd) == 0 || errno == EINVAL;
    const int flushError = errno;
    ::close(fd);
    if (!flushed) {
        sayError(log, "Save failed: could not flush the save folder: " + describe(flushError));
    }
    return flushed;
}

}  // namespace

bool replaceFile(Log* log, const std::filesystem::path& path, const std::string& bytes, Flush flush) {
    std::error_code folderError;
    std::filesystem::create_directories(path.parent_path(), folderError);
    if (folderError) {
        sayError(log, "Save failed: " + folderError.message());
        return false;
    }
    const std::optional<std::filesystem::path> target = throughLinks(path);
    if (!target) {
        sayError(log, "Save failed: " + describe(ELOOP));
        return false;
    }
    std::filesystem::path temporary;
    const int fd = createTemporary(*target, temporary);
    if (fd < 0) {
        if (errno == ENAMETOOLONG) {
            sayError(log, "Save failed: " + describe(errno));
        } else {
            sayError(log, "Could not open save file for writing.");
        }
        return false;
    }
    bool ok = writeAll(fd, bytes);
    if (ok && flush == Flush::Yes) {
        ok = ::fdatasync(fd) == 0;
    }
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        sayError(log, "Could not finish writing save file.");
        removeTemporary(log, temporary);
        return false;
    }
    if (::rename(temporary.c_str(), target->c_str()) != 0) {
        sayError(log, "Save failed: " + describe(errno));
        removeTemporary(log, temporary);
        return false;
    }
    if (flush == Flush::Yes && !flushFolder(log, target->parent_path())) {
        return false;
    }
    keepWrittenFiles(log, flush == Flush::Yes ? Keep::Now : Keep::Soon);
    return true;
}

FileRead readRegularFile(const std::filesystem::path& path) {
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

bool mayWriteIn(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error) &&
           ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}
