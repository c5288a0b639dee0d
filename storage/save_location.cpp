/*
 * Chooses the folder under which "saves" will live. chooseSaveLocation puts the program's folder,
 * then the given data folders in their order, through canKeepSavesIn, which asks whether the file
 * names fit and then whether the nearest thing that exists takes files. When none passes, the
 * program's folder comes back marked as not writable.
 */
#include "storage/save_location.h"

#include "storage/file_io.h"
#include "storage/saves_folder.h"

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

bool leavesRoomForSaves(const std::filesystem::path& baseFolder) {
    return leavesRoomFor(baseFolder / "saves", shownPath(slotFileName(kSlotCount)));
}

bool canKeepSavesIn(const std::filesystem::path& baseFolder) {
    if (!leavesRoomForSaves(baseFolder)) {
        return false;
    }
    std::filesystem::path folder = baseFolder / "saves";
    // For /a/b/saves where only /a exists, this looks at saves, then b, then answers for /a. Links
    // are not followed, so a dangling link counts as something there and ends the climb.
    for (;;) {
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(folder, error))) {
            return mayKeepFilesIn(folder);
        }
        if (error && error != std::errc::no_such_file_or_directory) {
            return false;  // cannot even be looked at
        }
        // The parent of the root is the root again, so without this stop the loop could go on for
        // ever.
        if (!folder.has_relative_path()) {
            return false;
        }
        folder = folder.parent_path();
    }
}

SaveLocation chooseSaveLocation(const std::filesystem::path& programFolder,
                                const std::vector<std::filesystem::path>& dataFolders) {
    if (canKeepSavesIn(programFolder)) {
        return {programFolder, true, true};
    }
    std::error_code listing;
    // Opened only for its error code; a folder that is merely missing gives another code and
    // leaves `unlisted` false.
    std::filesystem::directory_iterator(programFolder / "saves", listing);
    const bool unlisted = listing == std::errc::permission_denied;
    const bool tooDeep = !leavesRoomForSaves(programFolder);
    for (const std::filesystem::path& folder : dataFolders) {
        if (canKeepSavesIn(folder)) {
            return {folder, false, true, unlisted, tooDeep};
        }
    }
    return {programFolder, true, false, unlisted, tooDeep};
}
