/*
 * Decides which save slot the game plays in and keeps the slot number, the progress in memory and
 * the helpers in step when that changes. A probe of the paths on disk tells a free slot from a
 * taken one, and a path that cannot be examined counts as taken. Both ways of changing slot first
 * pass the same check on the progress being left, and they touch the active slot number only once
 * nothing can refuse the move any more.
 */
#include "storage/slot_choice.h"
#include "storage/system_reason.h"

#include <filesystem>
#include <string>

#include "base/log.h"

namespace {

SlotProbe probePath(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    // A parent that is not a directory also means nothing can lie at this path, so both errors
    // count as free.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return SlotProbe{true, {}};
    }
    if (error) {
        return SlotProbe{false, error};
    }
    // symlink_status looks at the link itself, so a dangling link still takes the slot.
    return SlotProbe{!std::filesystem::exists(status), {}};
}

// Before the game leaves the active slot, that slot's file must hold the progress: every change
// was saved when it happened, but a save may have failed since.
bool readyToLeaveActiveSlot(SaveStore& store, const Progress& progress) {
    // The order matters: saveGame runs last, only when this copy saves, the slot is behind and the
    // progress differs from an empty game.
    if (!store.notSaving.empty() || activeSlotUpToDate(store) || progress == Progress{} || saveGame(store, progress)) {
        return true;
    }
    sayError(store.log, Message{TextId::CouldNotSaveSlot, {{"slot", std::to_string(store.activeSlot)}}});
    return false;
}

}  // namespace

SlotProbe probeSaveSlot(const SaveStore& store, int slot) {
    const SlotProbe probe = probePath(getSavePathForSlot(store, slot));
    if (!probe.free || store.readOnlyBase.empty()) {
        return probe;
    }
    // A slot still lying beside the program is taken too: a new save must not hide it.
    return probePath(getReadOnlySavePath(store, slot));
}

bool saveSlotOccupied(const SaveStore& store, int slot) { return !probeSaveSlot(store, slot).free; }

bool selectSaveSlot(SaveStore& store, int slot, Progress& progress, std::vector<Helper>& helpers, Uint64 frameNow) {
    if (!readyToLeaveActiveSlot(store, progress)) {
        return false;
    }
    store.activeSlot = slot;
    progress = Progress{};
    loadGame(store, progress);
    scheduleHelpers(helpers, progress.helperCount, frameNow);
    sayInfo(store.log, Message{TextId::SelectedSaveSlot, {{"slot", std::to_string(slot)}}});
    return true;
}

bool makeNewSave(SaveStore& store, Progress& progress, std::vector<Helper>& helpers) {
    if (!store.notSaving.empty()) {
        sayNotSaving(store);
        return false;
    }
    int freeSlot = 0;
    std::error_code problem;
    // Slots count from 1, so 0 means none found yet; with 1 and 2 taken and 3 free, the loop ends
    // with 3.
    for (int slot = 1; slot <= kSlotCount && freeSlot == 0; ++slot) {
        const SlotProbe probe = probeSaveSlot(store, slot);
        if (probe.free) {
            freeSlot = slot;
        } else if (probe.problem && !problem) {
            // Only the first problem is kept, and it is reported only if no slot turns out free.
            problem = probe.problem;
        }
    }
    if (freeSlot == 0) {
        if (problem) {
            // The slots could not even be looked at.
            sayError(store.log, Message{TextId::SaveFailedBecause, {reasonField("reason", problem.message())}});
        } else {
            sayInfo(store.log, Message{TextId::AllSlotsOccupied});
        }
        return false;
    }
    if (!readyToLeaveActiveSlot(store, progress)) {
        return false;
    }
    // Written before the active slot, progress and helpers are changed below, so a failure returns
    // with the player's game still in memory.
    if (!saveSlot(store, freeSlot, Progress{})) {
        sayError(store.log,
                 Message{TextId::NewSaveNotCreated,
                         {{"slot", std::to_string(freeSlot)}, {"active", std::to_string(store.activeSlot)}}});
        return false;
    }
    store.activeSlot = freeSlot;
    store.keepSlot = 0;
    store.activeSlotBehind = false;
    progress = Progress{};
    helpers.clear();
    sayInfo(store.log, Message{TextId::CreatedNewSave, {{"slot", std::to_string(freeSlot)}}});
    return true;
}
