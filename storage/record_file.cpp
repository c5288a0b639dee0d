/*
 * Keeps a player record in a file of its own for each save slot, beside the saves. Loading always
 * yields a usable record: the parsed one, or a fresh one built from the progress when the file is
 * missing or bad. The SlotRecord it returns carries the state later writes depend on: whether a
 * damaged file must first be moved aside, when a write was last tried, and whether the last one
 * failed.
 */
#include "storage/record_file.h"

#include <string>
#include <utility>

#include "base/log.h"
#include "storage/file_io.h"
#include "storage/saves_folder.h"
#include "storage/system_reason.h"

// Slot 1 has no number in its name: 1 gives save.record, 2 gives save-slot-2.record.
std::filesystem::path recordFileName(int slot) {
    return slot == 1 ? std::filesystem::path("save.record")
                     : std::filesystem::path("save-slot-" + std::to_string(slot) + ".record");
}

std::filesystem::path getRecordPath(const SaveStore& store, int slot) {
    return savesFolderOf(store) / recordFileName(slot);
}

SlotRecord loadRecord(SaveStore& store, const Progress& progress, Sint64 now) {
    SlotRecord slot;
    std::filesystem::path path = getRecordPath(store, store.activeSlot);
    FileRead read = readRegularFile(path, kLargestRecordFile);
    bool ours = true;  // in the folder this copy writes to
    // A bad file in the store's own folder does not fall through to here; it is reported instead.
    if (read.status == ReadStatus::Missing && !store.readOnlyBase.empty()) {
        path = store.readOnlyBase / "saves" / recordFileName(store.activeSlot);
        read = readRegularFile(path, kLargestRecordFile);
        ours = false;
    }
    // The system's reason a file could not be read, or the game's own for what it holds.
    TextField problem = reasonField("problem", read.problem);
    Message why;
    switch (read.status) {
        case ReadStatus::Missing:
            slot.record = freshRecord(progress, now);
            return slot;
        case ReadStatus::TooLarge:
            problem = messageField("problem", Message{TextId::ReasonRecordTooLarge});
            break;
        case ReadStatus::Unreadable:
            break;
        case ReadStatus::Read:
            if (std::optional<PlayerRecord> record = parseRecord(read.bytes, why)) {
                slot.record = std::move(*record);
                // Milestones its figures reached where no record was kept (an older game).
                reachMilestones(slot.record.reached, slot.record.stats, progress);
                return slot;
            }
            problem = messageField("problem", why);
            break;
    }
    showOnScreen(store.log, Message{TextId::RecordUnreadable, {{"path", shownPath(path)}, std::move(problem)}});
    slot.record = freshRecord(progress, now);
    // A damaged file under readOnlyBase is left where it is, since writes go to the store's own
    // folder.
    slot.keepDamaged = ours;
    return slot;
}

namespace {

// Flushed as the saves beside it are: at once for the explicit ones, left to the system for
// the paced ones that go with scoring.
bool writeRecordFile(SaveStore& store, SlotRecord& slot, Sint64 now, Uint64 tick, Flush flush) {
    // Set before anything can fail, so a failed try also waits out the pace in writeRecordInPace.
    slot.writtenAt = tick;
    if (!store.notSaving.empty() || !holdSavesFolder(store)) {
        return false;
    }
    const std::filesystem::path path = getRecordPath(store, store.activeSlot);
    if (slot.keepDamaged) {
        std::error_code ignored;
        // symlink_status does not follow links, so a dangling link still counts as a file to keep.
        if (std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found) {
            const std::filesystem::path kept = moveAside(path);
            if (kept.empty()) {
                showOnScreen(store.log, Message{TextId::RecordNotMovedAside});
                // keepDamaged stays set, so the damaged file is not overwritten and the next write
                // tries the move again.
                return false;
            }
            showOnScreen(store.log, Message{TextId::RecordKept, {{"path", shownPath(kept)}}});
        }
        slot.keepDamaged = false;
    }
    slot.record.savedAt = now;
    const FileWrite write = replaceFile(store.log, path, formatRecord(slot.record), flush, &store.lock);
    // Reported once per run of failures; a successful write clears failing, so a later failure is
    // shown again.
    if (!write.written() && !slot.failing) {
        showOnScreen(store.log,
                     Message{TextId::RecordNotWritten, {{"path", shownPath(path)}, reasonField("reason", write.why)}});
    }
    slot.failing = !write.written();
    return write.written();
}

}  // namespace

bool writeRecord(SaveStore& store, SlotRecord& slot, Sint64 now, Uint64 tick) {
    return writeRecordFile(store, slot, now, tick, Flush::Yes);
}

void writeRecordInPace(SaveStore& store, SlotRecord& slot, Sint64 now, Uint64 tick) {
    // A writtenAt of 0 means no write was tried yet, so the first goes at once.
    if (slot.writtenAt == 0 || tick >= slot.writtenAt + kRecordPaceMs) {
        writeRecordFile(store, slot, now, tick, Flush::No);
    }
}
