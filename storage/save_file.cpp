#include "storage/save_file.h"

#include <string>

#include "base/log.h"
#include "storage/file_io.h"
#include "storage/lasting_storage.h"
#include "storage/saves_folder.h"
#include "storage/system_reason.h"
#include "rules/save_format.h"

namespace {

// Before the first write over a file of this slot that the game could not read, or read only
// with repairs, that file is moved aside. False when it could not be: then nothing may be
// written over it.
bool keepRejectedFile(SaveStore& store, int slot, const std::filesystem::path& path) {
    if (store.keepSlot != slot) {
        return true;
    }
    const bool repaired = store.keepReason == KeepReason::Repaired;
    const std::filesystem::path kept = moveAside(path);
    if (kept.empty()) {
        sayError(store.log,
                 Message{repaired ? TextId::OriginalSaveNotMovedAside : TextId::UnreadableSaveNotMovedAside});
        return false;
    }
    sayError(store.log,
             Message{repaired ? TextId::OriginalSaveKept : TextId::UnreadableSaveKept, {{"path", shownPath(kept)}}});
    store.keepSlot = 0;
    return true;
}

enum class Source { SavesFolder, ReadOnlyFolder };

// Reports a file that is there but cannot be used, and marks it to be kept; a file in the
// read-only folder is never written over, so it needs no keeping.
void rejectFile(SaveStore& store, Source source, const Message& line) {
    sayError(store.log, line);
    if (source == Source::SavesFolder) {
        store.keepSlot = store.activeSlot;
        store.keepReason = KeepReason::Unreadable;
    }
}

// Says a failed save in the game's own lines, one per failure; a line the failure's own does
// not give its reason with is followed by one that does, once for a run of the same failure.
// True when `write` put the file in place.
bool noteSaveWrite(SaveStore& store, const std::filesystem::path& path, const FileWrite& write) {
    switch (write.failedAt) {
        case WriteStep::Done:
            noteWriteOutcome(store, true);
            return true;
        case WriteStep::Open:
            sayError(store.log, Message{TextId::SaveNotOpened});
            sayFailureReason(
                store, Message{TextId::NewFileNotMade, {{"path", shownPath(path)}, reasonField("reason", write.why)}});
            break;
        case WriteStep::Finish:
            sayError(store.log, Message{TextId::SaveNotFinished});
            sayFailureReason(store, Message{TextId::NewFileNotWritten,
                                            {{"path", shownPath(path)}, reasonField("reason", write.why)}});
            break;
        case WriteStep::FlushFolder:
            sayError(store.log, Message{TextId::SaveFolderNotFlushed, {reasonField("reason", write.why)}});
            store.failureSaid.clear();  // its own line says why: a run of the others starts anew
            break;
        case WriteStep::Prepare:
        case WriteStep::Rename:
            sayError(store.log, Message{TextId::SaveFailedBecause, {reasonField("reason", write.why)}});
            store.failureSaid.clear();
            break;
    }
    noteWriteOutcome(store, false, write.why);
    return false;
}

}  // namespace

std::filesystem::path getSavePathForSlot(const SaveStore& store, int slot) {
    return savesFolderOf(store) / slotFileName(slot);
}

std::filesystem::path getSavePath(const SaveStore& store) { return getSavePathForSlot(store, store.activeSlot); }

std::filesystem::path getReadOnlySavePath(const SaveStore& store, int slot) {
    return store.readOnlyBase.empty() ? std::filesystem::path() : store.readOnlyBase / "saves" / slotFileName(slot);
}

bool saveSlot(SaveStore& store, int slot, const Progress& progress) {
    if (!holdSavesFolder(store)) {
        return false;
    }
    const std::filesystem::path path = getSavePathForSlot(store, slot);
    if (!keepRejectedFile(store, slot, path)) {
        return false;
    }
    return noteSaveWrite(store, path, replaceFile(store.log, path, formatSave(progress), Flush::Yes, &store.lock));
}

bool saveGame(SaveStore& store, const Progress& progress) {
    const bool written = saveSlot(store, store.activeSlot, progress);
    if (store.notSaving.empty()) {
        store.activeSlotBehind = !written;
    }
    return written;
}

void saveScoringGame(SaveStore& store, const Progress& progress) {
    if (!holdSavesFolder(store)) {
        store.activeSlotBehind = store.notSaving.empty();
        return;
    }
    const std::filesystem::path path = getSavePath(store);
    store.activeSlotBehind = !keepRejectedFile(store, store.activeSlot, path) ||
                             !noteSaveWrite(store, path, replaceFile(store.log, path, formatSave(progress), Flush::No));
}

bool activeSlotUpToDate(SaveStore& store) {
    if (!store.notSaving.empty() || store.activeSlotBehind) {
        return false;
    }
    // Where written files reach lasting storage only when asked (a browser page), the slot's
    // newest scoring save is kept now, before the game moves away from it.
    keepWrittenFiles(nullptr, Keep::Now);
    return true;
}

void loadGame(SaveStore& store, Progress& progress) {
    progress.skins = Skins{};
    store.keepSlot = 0;
    std::filesystem::path path = getSavePath(store);
    FileRead file = readRegularFile(path, kLargestSaveFile);
    Source source = Source::SavesFolder;
    if (file.status == ReadStatus::Missing && !store.readOnlyBase.empty()) {
        // The game saves elsewhere now, but the slot's save may still lie beside the program.
        path = getReadOnlySavePath(store, store.activeSlot);
        file = readRegularFile(path, kLargestSaveFile);
        source = Source::ReadOnlyFolder;
    }
    switch (file.status) {
        case ReadStatus::Missing:
            return;
        case ReadStatus::Unreadable:
            rejectFile(store, source, Message{TextId::SaveUnreadable, {reasonField("reason", file.problem)}});
            return;
        case ReadStatus::TooLarge:
            rejectFile(store, source, Message{TextId::SaveTooLarge});
            return;
        case ReadStatus::Read:
            break;
    }
    const ParsedSave parsed = parseSave(file.bytes);
    switch (parsed.verdict) {
        case SaveVerdict::NotRecognized:
            rejectFile(store, source, Message{TextId::SaveNotRecognized});
            return;
        case SaveVerdict::Incomplete:
            rejectFile(store, source, Message{TextId::SaveIncomplete});
            return;
        case SaveVerdict::Loaded:
            break;
    }
    progress = parsed.progress;
    sayInfo(store.log, loadedLine(progress));
    if (source == Source::ReadOnlyFolder) {
        sayInfo(store.log, Message{TextId::LoadedUnchanged,
                                   {{"path", shownPath(path)}, {"folder", shownPath(store.baseFolder / "saves")}}});
    }
    if (!parsed.repairs.empty()) {
        if (source == Source::SavesFolder) {
            store.keepSlot = store.activeSlot;
            store.keepReason = KeepReason::Repaired;
        }
        sayError(store.log, Message{source == Source::SavesFolder ? TextId::LoadedWithRepairsKept
                                                                  : TextId::LoadedWithRepairsStays,
                                    {listField("repairs", parsed.repairs)}});
    }
}
