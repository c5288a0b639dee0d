#include "save/save_location.h"

#include <SDL3/SDL_filesystem.h>
#include <fcntl.h>
#include <unistd.h>

std::filesystem::path programFolder() {
    const char* base = SDL_GetBasePath();  // owned by SDL
    return base ? std::filesystem::path(base) : std::filesystem::path(".");
}

std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && xdgDataHome[0] == '/') {
        return std::filesystem::path(xdgDataHome) / "pulpsling";
    }
    if (home && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "pulpsling";
    }
    return {};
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
    const std::filesystem::path saves = baseFolder / "saves";
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(saves, error))) {
        return writableFolder(saves);
    }
    return writableFolder(baseFolder);
}

SaveLocation chooseSaveLocation(const std::filesystem::path& programFolder, const char* xdgDataHome,
                                const char* home) {
    if (canKeepSavesIn(programFolder)) {
        return {programFolder, true};
    }
    const std::filesystem::path userFolder = userDataFolder(xdgDataHome, home);
    if (userFolder.empty()) {
        return {programFolder, true};  // nowhere better: saving reports its own failures
    }
    return {userFolder, false};
}
