#include "storage/settings_file.h"

#include <string>

#include "base/log.h"
#include "storage/file_io.h"

namespace {

const char* const kSettingsFileName = "settings.txt";

void reportUnusable(Log* log, const std::filesystem::path& path, const std::string& problem) {
    sayError(log, "Could not read the settings file " + shownPath(path) + " (" + problem + "); using the default settings.");
}

}  // namespace

std::filesystem::path getSettingsPath(const SaveStore& store) { return store.baseFolder / "saves" / kSettingsFileName; }

Settings loadSettings(SaveStore& store) {
    std::filesystem::path path = getSettingsPath(store);
    FileRead read = readRegularFile(path);
    bool ours = true;  // read from the folder this copy writes to
    if (read.status == ReadStatus::Missing && !store.readOnlyBase.empty()) {
        path = store.readOnlyBase / "saves" / kSettingsFileName;
        read = readRegularFile(path);
        ours = false;
    }
    if (read.status == ReadStatus::Missing) {
        return Settings{};
    }
    std::string problem = read.problem;
    std::optional<Settings> settings;
    if (read.status == ReadStatus::Read) {
        settings = parseSettings(read.bytes, problem);
    }
    if (settings) {
        return *settings;
    }
    reportUnusable(store.log, path, problem);
    store.keepSettings = ours;
    return Settings{};
}

bool saveSettings(SaveStore& store, const Settings& settings) {
    if (!store.notSaving.empty()) {
        return false;
    }
    const std::filesystem::path path = getSettingsPath(store);
    std::error_code ignored;
    if (store.keepSettings && std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::not_found) {
        store.keepSettings = false;  // gone meanwhile: nothing left to keep
    }
    if (store.keepSettings) {
        const std::filesystem::path kept = moveAside(path);
        if (kept.empty()) {
            sayError(store.log, "Could not move the unreadable settings file aside; the settings were not saved.");
            return false;
        }
        sayError(store.log, "Kept the settings file that could not be read as " + shownPath(kept));
        store.keepSettings = false;
    }
    if (!replaceFile(store.log, path, formatSettings(settings), Flush::Yes)) {
        sayError(store.log, "The settings were not saved.");
        return false;
    }
    return true;
}
