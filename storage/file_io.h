// The few file operations a save needs, done so that a save can be trusted: a new file is
// written beside the old one under a name no one else has, flushed when asked, and renamed over
// it; a link at the save path is written through to its target; a file that is not a regular
// file is never opened for reading; and a file that could not be read is moved aside under a
// name of its own instead of being overwritten. Failures are reported on standard error with
// the game's own lines.
//
// One file per platform does the work: file_io_windows.cpp on Windows, file_io_elsewhere.cpp
// (POSIX) everywhere else; this header and file_io.cpp are shared.
#pragma once

#include <filesystem>
#include <string>

#include "base/log.h"

enum class Flush { No, Yes };

// Writes `bytes` to `path` through a temporary file made new and exclusive for this write
// ("<path>.tmp-<process>-<n>", never through a link) and a rename, making the folder first when
// it is missing. With Flush::Yes the data reach the disk before the rename, and the rename
// itself (the folder) after it; a folder that cannot be flushed fails the save. A link at
// `path` is followed, so its target is replaced (in the target's own folder). No temporary file
// is left after a failure, or a line names it.
// Failures are said through `log`.
bool replaceFile(Log* log, const std::filesystem::path& path, const std::string& bytes, Flush flush);

enum class ReadStatus {
    Read,        // `bytes` holds the file
    Missing,     // nothing at the path
    Unreadable,  // something is there but could not be read; `problem` says why
};

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    std::string problem;  // for Unreadable: "Permission denied", "not a regular file", ...
};

// Reads a regular file; FIFOs, devices and folders are reported, never opened for reading.
FileRead readRegularFile(const std::filesystem::path& path);

// Moves whatever is at `path` to "<path>.rejected-N", the lowest N not taken, and returns the
// new name; an empty path when it could not be moved.
std::filesystem::path moveAside(const std::filesystem::path& path);

// Whether this process may make and remove files in `folder` (as the system would decide; a
// read-only disk counts too).
bool mayWriteIn(const std::filesystem::path& folder);

// Paths are UTF-8 inside the game, whatever the system's own form: these convert at the edges
// (SDL's folders in, lines said out).
std::filesystem::path pathFromUtf8(const char* utf8);
std::string shownPath(const std::filesystem::path& path);
