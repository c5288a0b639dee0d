// The few file operations a save needs, done so that a save can be trusted: a new file is
// written beside the old one under a name no one else has, flushed when asked, and renamed over
// it; a file that is not a regular file is never opened for reading; and a file that could not
// be read is moved aside under a name of its own instead of being overwritten. What went wrong
// is handed back for the caller to say.
//
// The write and the keeping aside are written once (file_io.cpp) over each platform's steps
// (file_system.h, which also says what each platform does with a link at the save path); the
// reads and the questions below are each platform's own, in storage/platform/.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "base/log.h"
#include "storage/folder_lock.h"

enum class Flush { No, Yes };

// How far a write got. A failure names the step it stopped at and, in `why`, the system's own
// words, so that each caller says it in its own lines (a save's, the settings file's).
enum class WriteStep {
    Done,         // the new file is in place (and flushed, when asked)
    Prepare,      // the folder could not be made, the links not followed, the name not formed
    Open,         // the temporary file could not be made
    Finish,       // writing, flushing or closing the temporary file failed
    Rename,       // the temporary file could not be put in place
    FlushFolder,  // in place, but the folder holding it could not be flushed
};

struct FileWrite {
    WriteStep failedAt = WriteStep::Done;
    std::string why;
    bool written() const { return failedAt == WriteStep::Done; }
};

// Writes `bytes` to `path` through a temporary file made new and exclusive for this write
// ("<path>.tmp-<process>-<n>", or ".tmp-<process>-<n>" beside it where the folder lies too deep
// for the longer name; never through a link) and a rename, making the folder first when
// it is missing. With Flush::Yes the data reach the disk before the rename, and the rename
// itself (the folder) after it: through `heldFolder` when the file lies in the folder it holds,
// which flushes even a folder the player may write to but not open. A link at `path` is
// followed, so its target is replaced (in the target's own folder). No temporary file is left
// after a failure, or a line names it (through `log`).
FileWrite replaceFile(Log* log, const std::filesystem::path& path, const std::string& bytes, Flush flush,
                      const FolderLock* heldFolder = nullptr);

// The name part of a temporary file made by replaceFile for `fileName` (an empty `fileName` for
// the short form), and the number of the process that made it; false for any other name.
bool isTemporaryOf(const std::string& name, const std::string& fileName, unsigned long& process);

// Whether the process with this number still runs (a number of this very process counts as not
// running: it is asked before this process writes anything).
bool processStillRuns(unsigned long process);

enum class ReadStatus {
    Read,        // `bytes` holds the file
    Missing,     // nothing at the path
    Unreadable,  // something is there but could not be read; `problem` says why
    TooLarge,    // larger than `largest`: not read at all
};

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    std::string problem;  // for Unreadable: "Permission denied", "not a regular file", ...
};

// Reads a regular file of at most `largest` bytes; FIFOs, devices and folders are reported,
// never opened for reading, and a larger file is refused before it is read, so that a file of
// any size costs no more than `largest` bytes of memory.
FileRead readRegularFile(const std::filesystem::path& path, std::size_t largest);

// Moves whatever is at `path` to "<path>.rejected-N", the lowest N not taken, and returns the
// new name; an empty path when it could not be moved.
std::filesystem::path moveAside(const std::filesystem::path& path);

// Whether the system takes the names of a file called `longestName` in `folder` and of its
// temporary files: where it does not, nothing could ever be saved there.
bool leavesRoomFor(const std::filesystem::path& folder, const std::string& longestName);

// Makes `folder` and every folder missing on the way to it. A folder reached through a link
// counts as there: some C++ libraries' create_directories calls a link to a folder "Not a
// directory", and players keep their saves behind links (a synced or backed-up folder).
std::error_code makeFolders(const std::filesystem::path& folder);

// Whether this process may make, remove and list files in `folder` (as the system would decide;
// a read-only disk counts too). A folder that cannot be listed cannot be opened to be locked or
// flushed, so saves could not be trusted there.
bool mayKeepFilesIn(const std::filesystem::path& folder);

// Paths are UTF-8 inside the game, whatever the system's own form: these convert at the edges
// (SDL's folders in, lines said out).
std::filesystem::path pathFromUtf8(const char* utf8);
std::string shownPath(const std::filesystem::path& path);
