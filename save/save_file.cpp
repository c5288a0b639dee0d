#include "save/save_file.h"

#include <string>

#include "base/log.h"
#include "save/file_io.h"
#include "save/save_format.h"

namespace {

// Before the first write over a file the game could not read, that file is moved aside. False
// when it could not be: then nothing may be written over it.
bool keepRejectedFile(SaveStore& store, const std::filesystem::path& path) {
    if (!store.keepBeforeWriting) {
        return true;
    }
    const std::filesystem::path kept = moveAside(path);
    if (kept.empty()) {
        sayError("Could not move the unreadable save file aside; it was not overwritten.");
        return false;
    }
    sayError("Kept the save file that could not be read as " + kept.string());
    store.keepBeforeWriting = false;
    return true;
}

}  // namespace

std::filesystem::path getSavePathForSlot(const SaveStore& store, int slot) {
    const std::filesystem::path folder = store.baseFolder / "saves";
    if (slot == 1) {
        return folder / "save.dat";
    }
    return folder / ("save-slot-" + std::to_string(slot) + ".dat");
}

std::filesystem::path getSavePath(const SaveStore& store) { return getSavePathForSlot(store, store.activeSlot); }

bool saveGame(SaveStore& store, const Progress& progress) {
    // An older save still waiting is written first, so the files change in the order asked.
    finishPendingSaves(store);
    const std::filesystem::path path = getSavePath(store);
    if (!keepRejectedFile(store, path)) {
        return false;
    }
    return replaceFile(path, formatSave(progress), Flush::Yes);
}

void saveGameSoon(SaveStore& store, const Progress& progress) {
    const std::filesystem::path path = getSavePath(store);
    if (!keepRejectedFile(store, path)) {
        return;
    }
    handOver(*store.writer, PendingSave{path, formatSave(progress)});
}

void finishPendingSaves(SaveStore& store) { finishWriting(*store.writer); }

void loadGame(SaveStore& store, Progress& progress) {
    finishPendingSaves(store);  // the disk holds the newest save before it is read
    progress.skins = Skins{};
    store.keepBeforeWriting = false;
    const FileRead file = readRegularFile(getSavePath(store));
    switch (file.status) {
        case ReadStatus::Missing:
            return;
        case ReadStatus::Unreadable:
            sayError("Save file could not be read (" + file.problem + "). Starting fresh.");
            store.keepBeforeWriting = true;
            return;
        case ReadStatus::Read:
            break;
    }
    const ParsedSave parsed = parseSave(file.bytes);
    switch (parsed.verdict) {
        case SaveVerdict::NotRecognized:
            sayError("Save file format not recognized. Starting fresh.");
            store.keepBeforeWriting = true;
            return;
        case SaveVerdict::Incomplete:
            sayError("Save file was incomplete. Starting fresh.");
            store.keepBeforeWriting = true;
            return;
        case SaveVerdict::Loaded:
            break;
    }
    progress = parsed.progress;
    sayInfo(loadedLine(progress));
}
