// Windows: the file system's steps for a safe write (a new file of the write's own, made with
// CREATE_NEW, which never opens what is already there; FlushFileBuffers; MoveFileExW, which
// replaces the save in one step on the same volume and, with MOVEFILE_WRITE_THROUGH, returns
// only once the move is on the disk), bounded reads, the saves folder's lock, and the player's
// data folder. Paths reach the system as wide strings, so folders with any characters work.
// (What Windows lacks of the browser's is in desktop.cpp.)
#include <shlobj.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <system_error>

#include "storage/file_io.h"
#include "storage/file_system.h"
#include "storage/folder_lock.h"
#include "storage/player_folders.h"

namespace {

// The system's own words for an error, as UTF-8, without the closing full stop and line end.
std::string describe(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring wide = length > 0 ? std::wstring(text, length) : L"error " + std::to_wstring(error);
    LocalFree(text);
    while (!wide.empty() &&
           (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.' || wide.back() == L' ')) {
        wide.pop_back();
    }
    return shownPath(std::filesystem::path(wide));
}

bool missing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

HANDLE handleOf(std::intptr_t held) { return reinterpret_cast<HANDLE>(held); }

}  // namespace

namespace file_system {

std::string lastFailure() { return describe(GetLastError()); }

// The system's words come from FormatMessage, through describe() or the standard library's
// error codes (with or without the closing full stop), or as the C library words errno's.
TextId commonReason(std::string_view reason) {
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.' ||
                               reason.back() == ' ')) {
        reason.remove_suffix(1);
    }
    static constexpr struct {
        DWORD error;
        int generic;  // errno's value for it, 0 for none
        TextId text;
    } kCommon[] = {
        {ERROR_DISK_FULL, static_cast<int>(std::errc::no_space_on_device), TextId::ReasonNoSpace},
        {ERROR_HANDLE_DISK_FULL, static_cast<int>(std::errc::no_space_on_device), TextId::ReasonNoSpace},
        {ERROR_ACCESS_DENIED, static_cast<int>(std::errc::permission_denied), TextId::ReasonPermissionDenied},
        {ERROR_WRITE_PROTECT, static_cast<int>(std::errc::read_only_file_system), TextId::ReasonReadOnly},
        {ERROR_FILE_NOT_FOUND, static_cast<int>(std::errc::no_such_file_or_directory), TextId::ReasonNoSuchFile},
        {ERROR_PATH_NOT_FOUND, static_cast<int>(std::errc::no_such_file_or_directory), TextId::ReasonNoSuchFile},
        {1295, 0, TextId::ReasonQuotaExceeded},  // ERROR_DISK_QUOTA_EXCEEDED, missing from mingw-w64's headers
        {ERROR_TOO_MANY_OPEN_FILES, static_cast<int>(std::errc::too_many_files_open), TextId::ReasonTooManyOpenFiles},
        {ERROR_IO_DEVICE, static_cast<int>(std::errc::io_error), TextId::ReasonInputOutput},
    };
    for (const auto& common : kCommon) {
        if (reason == describe(common.error) ||
            (common.generic != 0 && reason == std::generic_category().message(common.generic))) {
            return common.text;
        }
    }
    return TextId::None;
}

unsigned long processNumber() { return GetCurrentProcessId(); }

// The program does not declare itself aware of long paths, so the system refuses a path of
// MAX_PATH characters or more (the closing NUL counted), whatever its own setting.
bool nameFits(const std::filesystem::path& path) { return path.native().size() < MAX_PATH; }

// A link at the save path is replaced by the new file rather than followed: nothing is ever
// written outside the saves folder.
std::optional<std::filesystem::path> writeTarget(const std::filesystem::path& path) { return path; }

Created createNew(const std::filesystem::path& path, Handle& file) {
    const HANDLE made = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    file = reinterpret_cast<Handle>(made);
    if (made != INVALID_HANDLE_VALUE) {
        return Created::Yes;
    }
    const DWORD error = GetLastError();
    return error == ERROR_FILE_EXISTS            ? Created::NameTaken
           : error == ERROR_FILENAME_EXCED_RANGE ? Created::NameTooLong
                                                 : Created::Failed;
}

bool writeAll(Handle file, const std::string& bytes) {
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(handleOf(file), next, chunk, &written, nullptr) || written == 0) {
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

bool flushFile(Handle file) { return FlushFileBuffers(handleOf(file)) != 0; }

bool closeFile(Handle file) { return CloseHandle(handleOf(file)) != 0; }

bool removeFile(const std::filesystem::path& path) {
    return DeleteFileW(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND;
}

// The move is written through by itself (see replace): there is no folder to flush.
bool openFolderToFlush(const std::filesystem::path&, Handle& folder) {
    folder = kNoHandle;
    return true;
}

bool flushFolder(Handle) { return true; }

void closeFolder(Handle) {}

bool replace(const std::filesystem::path& from, const std::filesystem::path& to, bool lasting) {
    const DWORD how = MOVEFILE_REPLACE_EXISTING | (lasting ? MOVEFILE_WRITE_THROUGH : 0);
    return MoveFileExW(from.c_str(), to.c_str(), how) != 0;
}

Moved moveToFreeName(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails rather than replace a name taken.
    if (MoveFileExW(from.c_str(), to.c_str(), 0)) {
        return Moved::Yes;
    }
    const DWORD error = GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? Moved::NameTaken : Moved::Failed;
}

}  // namespace file_system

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
        read.problem = words(TextId::ReasonNotAFile, Language::English);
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
        read.problem = words(TextId::ReasonNotAFile, Language::English);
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
    // The lock opens the folder to list it: a folder that may be written but not listed could
    // never be locked, and saves there could not be trusted.
    const HANDLE listed =
        CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (listed == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(listed);
    return true;
}

// Windows: the saves folder itself, opened for adding files and shared with no other opener
// that wants the same. A second copy's identical open fails with a sharing violation, while
// the player's file manager (which opens the folder to list it) and the saves themselves
// (files made inside it, which do not open the folder) go on as usual. The system closes the
// handle when the game ends in any way.
FolderLock::~FolderLock() {
    if (held_ != kNone) {
        CloseHandle(handleOf(held_));  // releases the lock
    }
}

FolderLockResult FolderLock::take(const std::filesystem::path& folder, std::string* why) {
    if (held_ != kNone) {
        // A second open of the same folder would meet this process's own handle's sharing.
        CloseHandle(handleOf(held_));
        held_ = kNone;
    }
    makeFolders(folder);  // a failure shows in the open below
    const HANDLE handle =
        CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY | FILE_ADD_FILE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);  // needed to open a folder
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD openError = GetLastError();
        if (openError == ERROR_SHARING_VIOLATION) {
            return FolderLockResult::HeldByAnother;
        }
        if (why) {
            *why = std::system_category().message(static_cast<int>(openError));
        }
        return FolderLockResult::CannotOpen;
    }
    held_ = reinterpret_cast<std::intptr_t>(handle);
    return FolderLockResult::Held;
}

bool FolderLock::isOn(const std::filesystem::path& folder) const {
    if (held_ == kNone) {
        return false;
    }
    // Only asked about, never locked: shared with everyone, and opened for its attributes.
    const HANDLE now =
        CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (now == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION nowInfo{};
    BY_HANDLE_FILE_INFORMATION lockedInfo{};
    const bool same =
        GetFileInformationByHandle(now, &nowInfo) && GetFileInformationByHandle(handleOf(held_), &lockedInfo) &&
        nowInfo.dwVolumeSerialNumber == lockedInfo.dwVolumeSerialNumber &&
        nowInfo.nFileIndexHigh == lockedInfo.nFileIndexHigh && nowInfo.nFileIndexLow == lockedInfo.nFileIndexLow;
    CloseHandle(now);
    return same;
}

// Each save's move is written through to the disk by itself (MOVEFILE_WRITE_THROUGH).
bool FolderLock::flush(std::string&) const { return true; }

// Windows: the player's roaming application data folder, %APPDATA%\Pulpsling, where a game
// keeps what should follow the player from machine to machine.
std::vector<std::filesystem::path> playerDataFolders() {
    PWSTR roaming = nullptr;
    std::vector<std::filesystem::path> folders;
    // Asked for, not made: the saves make it when they are first written.
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr, &roaming) == S_OK) {
        folders.push_back(std::filesystem::path(roaming) / L"Pulpsling");
    }
    CoTaskMemFree(roaming);
    return folders;
}
