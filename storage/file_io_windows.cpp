// Saves on Windows, with the same promises as everywhere: a new temporary file of this write's
// own (CREATE_NEW never opens what is already there), flushed with FlushFileBuffers when asked,
// then moved over the save in one step (MoveFileExW replaces the file atomically on the same
// volume; MOVEFILE_WRITE_THROUGH returns only once the move is on the disk). Paths reach the
// system as wide strings, so folders with any characters work. A link at the save path is
// replaced by the new file rather than followed: nothing is ever written outside the folder.
#include "storage/file_io.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "base/log.h"

namespace {

// The system's own words for an error, as UTF-8, without the closing full stop and line end.
std::string describe(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring wide = length > 0 ? std::wstring(text, length) : L"error " + std::to_wstring(error);
    LocalFree(text);
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.' || wide.back() == L' ')) {
        wide.pop_back();
    }
    return shownPath(std::filesystem::path(wide));
}

std::atomic<unsigned> temporaryCount{0};

HANDLE createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary += ".tmp-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++temporaryCount);
        const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

bool writeAll(HANDLE file, const std::string& bytes) {
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, next, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

void removeTemporary(Log* log, const std::filesystem::path& temporary) {
    if (!DeleteFileW(temporary.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) {
        sayError(log, "Could not remove the temporary file " + shownPath(temporary) + ": " + describe(GetLastError()));
    }
}

bool missing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

}  // namespace

FileWrite replaceFile(Log* log, const std::filesystem::path& path, const std::string& bytes, Flush flush,
                      const FolderLock*) {
    std::error_code folderError;
    std::filesystem::create_directories(path.parent_path(), folderError);
    if (folderError) {
        return FileWrite{WriteStep::Prepare, folderError.message()};
    }
    std::filesystem::path temporary;
    const HANDLE file = createTemporary(path, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return FileWrite{error == ERROR_FILENAME_EXCED_RANGE ? WriteStep::Prepare : WriteStep::Open, describe(error)};
    }
    bool ok = writeAll(file, bytes);
    if (ok && flush == Flush::Yes) {
        ok = FlushFileBuffers(file) != 0;
    }
    DWORD writeError = ok ? 0 : GetLastError();
    if (!CloseHandle(file) && ok) {
        ok = false;
        writeError = GetLastError();
    }
    if (!ok) {
        const FileWrite failure{WriteStep::Finish, describe(writeError)};
        removeTemporary(log, temporary);
        return failure;
    }
    // The move itself reaches the disk before it returns when asked: the folder needs no flush
    // of its own.
    const DWORD how = MOVEFILE_REPLACE_EXISTING | (flush == Flush::Yes ? MOVEFILE_WRITE_THROUGH : 0);
    if (!MoveFileExW(temporary.c_str(), path.c_str(), how)) {
        const FileWrite failure{WriteStep::Rename, describe(GetLastError())};
        removeTemporary(log, temporary);
        return failure;
    }
    return FileWrite{};
}

bool processStillRuns(unsigned long process) {
    if (process == GetCurrentProcessId()) {
        return false;
    }
    const HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process));
    if (handle == nullptr) {
        // No such process; one that may not even be looked at runs.
        return GetLastError() == ERROR_ACCESS_DENIED;
    }
    const bool running = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
    CloseHandle(handle);
    return running;
}

FileRead readRegularFile(const std::filesystem::path& path, std::size_t largest) {
    FileRead read;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        read.status = missing(error) ? ReadStatus::Missing : ReadStatus::Unreadable;
        read.problem = missing(error) ? "" : describe(error);
        return read;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        read.status = ReadStatus::Unreadable;
        read.problem = "not a regular file";
        return read;
    }
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        read.status = missing(error) ? ReadStatus::Missing : ReadStatus::Unreadable;
        read.problem = missing(error) ? "" : describe(error);
        return read;
    }
    if (GetFileType(file) != FILE_TYPE_DISK) {  // a pipe or a device
        CloseHandle(file);
        read.status = ReadStatus::Unreadable;
        read.problem = "not a regular file";
        return read;
    }
    // The size said first, and then no byte past the limit read, in case the file grows.
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) && static_cast<unsigned long long>(size.QuadPart) > largest) {
        CloseHandle(file);
        read.status = ReadStatus::TooLarge;
        return read;
    }
    char buffer[4096];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            read.status = ReadStatus::Unreadable;
            read.problem = describe(GetLastError());
            CloseHandle(file);
            return read;
        }
        if (got == 0) {
            break;
        }
        if (read.bytes.size() + got > largest) {
            CloseHandle(file);
            read.bytes.clear();
            read.status = ReadStatus::TooLarge;
            return read;
        }
        read.bytes.append(buffer, got);
    }
    CloseHandle(file);
    read.status = ReadStatus::Read;
    read.problem.clear();
    return read;
}

std::filesystem::path moveAside(const std::filesystem::path& path) {
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path kept = path;
        kept += ".rejected-" + std::to_string(n);
        // Without MOVEFILE_REPLACE_EXISTING the move fails rather than replace a name taken.
        if (MoveFileExW(path.c_str(), kept.c_str(), 0)) {
            return kept;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) {
            return {};
        }
    }
    return {};
}

bool mayKeepFilesIn(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return false;
    }
    // Windows decides by the folder's access list, its read-only disk and more; asking it is the
    // only sure answer. The file goes when its handle closes.
    std::filesystem::path probe = folder / "pulpsling-write-check-";
    probe += std::to_string(GetCurrentProcessId());
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(file);
    return true;
}
