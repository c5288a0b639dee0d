#include "storage/settings_file.h"

#include <string>
#include <utility>

#include "base/log.h"
#include "storage/file_io.h"
#include "storage/saves_folder.h"
#include "storage/system_reason.h"

namespace {

void reportUnusable(Log* log, const std::filesystem::path& path, TextField problem) {
    sayError(log, Message{TextId::SettingsUnreadable, {{"path", shownPath(path)}, std::move(problem)}});
}

// Moves the settings file aside before it is written over; false when it could not be, and
// then nothing may be written over it. The file could not be read, or it is `newer`: it has
// lines this version does not know.
bool keepAside(SaveStore& store, const std::filesystem::path& path, bool newer) {
    const std::filesystem::path kept = moveAside(path);
    if (kept.empty()) {
        sayError(store.log,
                 Message{newer ? TextId::NewerSettingsNotMovedAside : TextId::UnreadableSettingsNotMovedAside});
        return false;
    }
    sayError(store.log,
             Message{newer ? TextId::NewerSettingsKept : TextId::UnreadableSettingsKept, {{"path", shownPath(kept)}}});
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
    // The system's reason a file could not be read, or the game's own for what it holds.
    TextField problem = reasonField("problem", read.problem);
    Message why;
    std::optional<Settings> settings;
    switch (read.status) {
        case ReadStatus::Missing:
            return Settings{};
        case ReadStatus::TooLarge:
            problem = messageField("problem", Message{TextId::ReasonSettingsTooLong});
            break;
        case ReadStatus::Unreadable:
            break;
        case ReadStatus::Read:
            settings = parseSettings(read.bytes, why);
            problem = messageField("problem", why);
            break;
    }
    if (settings) {
        return *settings;
    }
    reportUnusable(store.log, path, std::move(problem));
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
        if (!keepAside(store, path, false)) {
            return false;
        }
        store.keepSettings = false;
    }
    bool dropsReadLines = false;
    const std::string text = formatSettings(settings, &dropsReadLines);
    // Lines this version does not know that would not fit beside its own: the original is kept
    // whole before it is written over.
    if (dropsReadLines && !store.settingsOriginalKept) {
        if (somethingAt(path) && !keepAside(store, path, true)) {
            return false;
        }
        store.settingsOriginalKept = true;  // once: later writes go over this version's own file
    }
    const FileWrite write = replaceFile(store.log, path, text, Flush::Yes, &store.lock);
    if (write.failedAt == WriteStep::FlushFolder) {
        sayError(store.log, Message{TextId::SettingsFolderNotFlushed,
                                    {{"path", shownPath(path)}, reasonField("reason", write.why)}});
    } else if (!write.written()) {
        sayError(store.log,
                 Message{TextId::SettingsNotWritten, {{"path", shownPath(path)}, reasonField("reason", write.why)}});
    }
    noteWriteOutcome(store, write.written(), write.why);
    return write.written();
}
