#include "save/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "base/log.h"

namespace {

// A link at the save path is written through: the file replaced is the one it points at, so
// the link keeps working. Links to links are followed a few steps; a loop ends there.
std::filesystem::path throughLinks(std::filesystem::path path) {
    for (int step = 0; step < 16; ++step) {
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
    return path;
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

// The rename itself is only durable once the folder that holds it is flushed too.
void flushFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool replaceFile(const std::filesystem::path& path, const std::string& bytes, Flush flush) {
    std::error_code folderError;
    std::filesystem::create_directories(path.parent_path(), folderError);
    if (folderError) {
        sayError("Save failed: " + folderError.message());
        return false;
    }
    const std::filesystem::path target = throughLinks(path);
    const std::filesystem::path temporary = target.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        sayError("Could not open save file for writing.");
        return false;
    }
    bool ok = writeAll(fd, bytes);
    if (ok && flush == Flush::Yes) {
        ok = ::fdatasync(fd) == 0;
    }
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        sayError("Could not finish writing save file.");
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        sayError(std::string("Save failed: ") + std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    if (flush == Flush::Yes) {
        flushFolder(target.parent_path());
    }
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
        const std::filesystem::path kept = path.string() + ".rejected-" + std::to_string(n);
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
