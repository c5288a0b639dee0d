// Linux and the browser (whose file system emscripten gives a POSIX face): the file system's
// steps for a safe write, bounded reads, and what a folder and a process allow.
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "storage/file_io.h"
#include "storage/file_system.h"

namespace file_system {

namespace {
int fdOf(Handle handle) { return static_cast<int>(handle); }
}  // namespace

std::string lastFailure() { return std::generic_category().message(errno); }

TextId commonReason(std::string_view reason) {
    static constexpr struct {
        int error;
        TextId text;
    } kCommon[] = {
        {ENOSPC, TextId::ReasonNoSpace},        {EACCES, TextId::ReasonPermissionDenied},
        {EPERM, TextId::ReasonPermissionDenied}, {EROFS, TextId::ReasonReadOnly},
        {ENOENT, TextId::ReasonNoSuchFile},     {EDQUOT, TextId::ReasonQuotaExceeded},
        {EMFILE, TextId::ReasonTooManyOpenFiles}, {ENFILE, TextId::ReasonTooManyOpenFiles},
        {EIO, TextId::ReasonInputOutput},
    };
    for (const auto& common : kCommon) {
        if (reason == std::generic_category().message(common.error)) {
            return common.text;
        }
    }
    return TextId::None;
}

unsigned long processNumber() { return static_cast<unsigned long>(::getpid()); }

bool nameFits(const std::filesystem::path& path) {
    if (path.native().size() >= PATH_MAX) {  // PATH_MAX counts the closing NUL
        return false;
    }
    for (const std::filesystem::path& name : path) {
        if (name.native().size() > NAME_MAX) {
            return false;
        }
    }
    return true;
}

std::optional<std::filesystem::path> writeTarget(const std::filesystem::path& start) {
    constexpr int kMostLinksFollowed = 40;  // as the system itself follows
    std::filesystem::path path = start;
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
    errno = ELOOP;  // a chain longer than the system follows is an error, not a file to replace
    return std::nullopt;
}

Created createNew(const std::filesystem::path& path, Handle& file) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    file = fd;
    if (fd >= 0) {
        return Created::Yes;
    }
    return errno == EEXIST ? Created::NameTaken : errno == ENAMETOOLONG ? Created::NameTooLong : Created::Failed;
}

bool writeAll(Handle file, const std::string& bytes) {
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fdOf(file), next, left);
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

bool flushFile(Handle file) { return ::fdatasync(fdOf(file)) == 0; }

bool closeFile(Handle file) { return ::close(fdOf(file)) == 0; }

bool removeFile(const std::filesystem::path& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

bool openFolderToFlush(const std::filesystem::path& path, Handle& folder) {
    folder = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return folder >= 0;
}

// A file system that cannot flush a folder says EINVAL: there is nothing more to do.
bool flushFolder(Handle folder) { return ::fsync(fdOf(folder)) == 0 || errno == EINVAL; }

void closeFolder(Handle folder) {
    if (folder != kNoHandle) {
        ::close(fdOf(folder));
    }
}

bool replace(const std::filesystem::path& from, const std::filesystem::path& to, bool) {
    return ::rename(from.c_str(), to.c_str()) == 0;  // lasting once its folder is flushed
}

Moved moveToFreeName(const std::filesystem::path& from, const std::filesystem::path& to) {
    struct stat taken {};
    if (::lstat(to.c_str(), &taken) == 0 || errno != ENOENT) {
        return Moved::NameTaken;  // taken, or not even looked at: the caller tries the next name
    }
    // link() fails rather than replace a name taken in the meantime; a folder cannot be linked,
    // so it is renamed after the same check.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return Moved::Yes;
    }
    if (errno == EEXIST) {
        return Moved::NameTaken;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? Moved::Yes : Moved::Failed;
}

}  // namespace file_system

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
        read.problem = words(TextId::ReasonNotAFile, Language::English);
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

bool mayKeepFilesIn(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error) &&
           ::faccessat(AT_FDCWD, folder.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) == 0;
}

bool processStillRuns(unsigned long process) {
    if (process == file_system::processNumber()) {
        return false;
    }
    // A process of another user may not be signalled, but it runs.
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}
