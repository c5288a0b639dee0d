#include "storage/settings_file.h"

#include <string>

#include "base/log.h"
#include "storage/file_io.h"
#include "storage/saves_folder.h"

namespace {

void reportUnusable(Log* log, const std::filesystem::path& path, const std::string& problem) {
    sayError(log, Message{TextId::SettingsUnreadable, {{"path", shownPath(path)}, {"problem", problem}}});
}

// Moves the settings file aside before it is written over; false when it could not be, and
// then nothing may be written over it. `what` says which file it is ("that could not be read").
bool keepAside(SaveStore& store, const std::filesystem::path& path, const std::string& what) {
    const std::filesystem::path kept = moveAside(path);
    if (kept.empty()) {
        sayError(store.log, "Could not move the settings file " + what + " aside; the settings were not saved.");
        return false;
    }
    sayError(store.log, "Kept the settings file " + what + " as " + shownPath(kept));
    return true;
}

bool somethingAt(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

}  // namespace

std::filesystem::path getSettingsPath(const SaveStore& store) { return savesFolderOf(store) / kSettingsFileName; }

Settings loadSettings(SaveStore& store) {
    std::filesystem::path path = getSettingsPath(store);
    FileRead read = readRegularFile(path, kLargestSettingsFile);
    bool ours = true;  // read from the folder this copy writes to
    if (read.status == ReadStatus::Missing && !store.readOnlyBase.empty()) {
        path = store.readOnlyBase / "saves" / kSettingsFileName;
        read = readRegularFile(path, kLargestSettingsFile);
        ours = false;
    }
    std::string problem = read.problem;
    std::optional<Settings> settings;
    switch (read.status) {
        case ReadStatus::Missing:
            return Settings{};
        case ReadStatus::TooLarge:
            problem = "longer than a settings file can be";
            break;
        case ReadStatus::Unreadable:
            break;
        case ReadStatus::Read:
            settings = parseSettings(read.bytes, problem);
            break;
    }
    if (settings) {
        return *settings;
    }
    reportUnusable(store.log, path, problem);
    store.keepSettings = ours;
    return Settings{};
}

bool saveSettings(SaveStore& store, const Settings& settings) {
    if (!holdSavesFolder(store)) {
        return false;
    }
    const std::filesystem::path path = getSettingsPath(store);
    if (store.keepSettings && !somethingAt(path)) {
        store.keepSettings = false;  // gone meanwhile: nothing left to keep
    }
    if (store.keepSettings) {
        if (!keepAside(store, path, "that could not be read")) {
            return false;
        }
        store.keepSettings = false;
    }
    bool dropsReadLines = false;
    const std::string text = formatSettings(settings, &dropsReadLines);
    // Lines this version does not know that would not fit beside its own: the original is kept
    // whole before it is written over.
    if (dropsReadLines && !store.settingsOriginalKept) {
        if (somethingAt(path) && !keepAside(store, path, "with lines this version does not know")) {
            return false;
        }
        store.settingsOriginalKept = true;  // once: later writes go over this version's own file
    }
    const FileWrite write = replaceFile(store.log, path, text, Flush::Yes, &store.lock);
    if (write.failedAt == WriteStep::FlushFolder) {
        sayError(store.log, "The settings file " + shownPath(path) +
                                " was written, but its folder could not be flushed: " + write.why);
    } else if (!write.written()) {
        sayError(store.log, "The settings were not saved: could not write the settings file " + shownPath(path) + ": " +
                                write.why);
    }
    noteWriteOutcome(store, write.written(), write.why);
    return write.written();
}
