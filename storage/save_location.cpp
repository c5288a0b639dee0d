#include "storage/save_location.h"

#include <SDL3/SDL_filesystem.h>
#include <fcntl.h>
#include <unistd.h>

std::filesystem::path programFolder() {
    const char* base = SDL_GetBasePath();  // owned by SDL
    return base ? std::filesystem::path(base) : std::filesystem::path(".");
}

std::vector<std::filesystem::path> userDataFolders(const char* xdgDataHome, const char* home) {
    std::vector<std::filesystem::path> folders;
    if (xdgDataHome && xdgDataHome[0] == '/') {
        folders.push_back(std::filesystem::path(xdgDataHome) / "pulpsling");
    }
    if (home && home[0] != '\0') {
        folders.push_back(std::filesystem::path(home) / ".local" / "share" / "pulpsling");
    }
    return folders;
}

namespace {

// Whether this process may make and remove entries in `folder` (its effective user, as the
// kernel would decide; a read-only file system counts too).
bool writableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error) &&
           faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

bool canKeepSavesIn(const std::filesystem::path& baseFolder) {
    std::filesystem::path folder = baseFolder / "saves";
    for (;;) {
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(folder, error))) {
            return writableFolder(folder);
        }
        if (error && error != std::errc::no_such_file_or_directory) {
            return false;  // cannot even be looked at
        }
        if (!folder.has_relative_path()) {
            return false;
        }
        folder = folder.parent_path();
    }
}

SaveLocation chooseSaveLocation(const std::filesystem::path& programFolder, const char* xdgDataHome,
                                const char* home) {
    if (canKeepSavesIn(programFolder)) {
        return {programFolder, true, true};
    }
    for (const std::filesystem::path& folder : userDataFolders(xdgDataHome, home)) {
        if (canKeepSavesIn(folder)) {
            return {folder, false, true};
        }
    }
    return {programFolder, true, false};
}
