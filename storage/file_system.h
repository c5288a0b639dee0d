// The small steps each platform's file system gives the game's safe write: the flow itself, and
// every promise it keeps, is written once in file_io.cpp. A platform's steps live in its own file
// under storage/platform/ (posix.cpp for Linux and the browser, windows.cpp).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/texts.h"

namespace file_system {

using Handle = std::intptr_t;  // an open file or folder: a descriptor, or a Windows HANDLE
inline constexpr Handle kNoHandle = -1;

// The system's own words for the failure of the step just taken.
std::string lastFailure();

// The text that says `reason`, a failure in the system's own words, where it is one of the
// common ones (no space left, permission denied, a read-only disk...) in one of the forms this
// system words it; TextId::None for any other.
TextId commonReason(std::string_view reason);

// This process's number, for the names of its temporary files.
unsigned long processNumber();

// Whether the system takes `path` whole: its length within the system's limit for a path (4,095
// bytes on Linux, 259 characters on Windows), and each of its names within the limit for one.
bool nameFits(const std::filesystem::path& path);

// Where a write meant for `path` lands. POSIX follows a link at `path` to its target, so the
// link keeps working (up to 40 links, as the system itself; nothing, and lastFailure, for a
// longer chain). Windows writes `path` itself: a link there is replaced by the new file.
std::optional<std::filesystem::path> writeTarget(const std::filesystem::path& path);

enum class Created { Yes, NameTaken, NameTooLong, Failed };
// Makes `path` as a new file open for writing: never opens what is already there, never
// writes through a link.
Created createNew(const std::filesystem::path& path, Handle& file);
bool writeAll(Handle file, const std::string& bytes);
bool flushFile(Handle file);
bool closeFile(Handle file);
// Removes the file; true when it is gone, or was never there.
bool removeFile(const std::filesystem::path& path);

// Opens `folder` to flush it once a rename in it is made: `folder` is set to kNoHandle where
// renames reach the disk by themselves (Windows writes the move through). False when it could
// not be opened.
bool openFolderToFlush(const std::filesystem::path& path, Handle& folder);
bool flushFolder(Handle folder);  // a file system that cannot flush folders counts as flushed
void closeFolder(Handle folder);

// Puts `from` in place of `to` in one step; with `lasting`, on the disk when it returns where
// the platform can promise that by itself.
bool replace(const std::filesystem::path& from, const std::filesystem::path& to, bool lasting);

enum class Moved { Yes, NameTaken, Failed };
// Moves `from` to `to` unless something is already at `to`.
Moved moveToFreeName(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace file_system
