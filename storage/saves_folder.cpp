/*
 * Decides whether this copy may write into the saves folder, keeps the state that says why not,
 * and clears leftover temporaries out of the folder. Code that writes asks holdSavesFolder first,
 * then reports the result through noteWriteOutcome. Two states are kept apart: `notSaving`, once
 * set, makes holdSavesFolder refuse from then on, while `writesFailing` lasts only until a write
 * works. notSavingShown turns either into the label for the screen.
 */
#include "storage/saves_folder.h"

#include <string>
#include <system_error>
#include <vector>

#include "base/log.h"
#include "storage/file_io.h"
#include "storage/record_file.h"
#include "storage/save_store.h"
#include "storage/system_reason.h"

std::filesystem::path savesFolderOf(const SaveStore& store) { return store.baseFolder / "saves"; }

std::filesystem::path slotFileName(int slot) {
    return slot == 1 ? std::filesystem::path("save.dat")
                     : std::filesystem::path("save-slot-" + std::to_string(slot) + ".dat");
}

void noteWriteFailed(SaveStore& store, std::vector<TextField> reason) {
    store.writesFailing = true;
    store.failingLabel = reason.empty() ? Message{TextId::NotSavingWritesFailed}
                                        : Message{TextId::NotSavingBecause, std::move(reason)};
}

// A success speaks only when it ends a run of failures. Clearing `failureSaid` there lets the same
// failure give its reason again if it comes back later.
void noteWriteOutcome(SaveStore& store, bool written, const std::string& why) {
    if (!written) {
        noteWriteFailed(store,
                        why.empty() ? std::vector<TextField>{} : std::vector<TextField>{reasonField("reason", why)});
    } else if (store.writesFailing) {
        store.writesFailing = false;
        store.failingLabel = Message{};
        store.failureSaid.clear();
        sayInfo(store.log, Message{TextId::SavingWorksAgain});
    }
}

// The English words are the key, path and reason included, so the same failure on another path
// counts as a new one, and the player's language plays no part.
void sayFailureReason(SaveStore& store, const Message& line) {
    std::string said = words(line, Language::English);
    if (said != store.failureSaid) {
        sayError(store.log, line);
        store.failureSaid = std::move(said);
    }
}

// `notSaving` outranks a failed write. The result is an empty message while neither holds.
Message notSavingShown(const SaveStore& store) {
    if (store.notSaving.empty()) {
        return store.failingLabel;
    }
    return store.notSavingLabelText.empty() ? Message{TextId::None, {}, store.notSavingLabel} : store.notSavingLabelText;
}

void sayNotSaving(SaveStore& store) {
    if (store.notSavingText.empty()) {
        sayError(store.log, store.notSaving);
    } else {
        sayError(store.log, store.notSavingText);
    }
}

// For the last three results the store is left as it was, and saving goes on.
void stopSavingFor(SaveStore& store, FolderLockResult result) {
    switch (result) {
        case FolderLockResult::HeldByAnother:
            store.notSavingText = Message{TextId::NotSavingOtherCopy, {{"path", shownPath(savesFolderOf(store))}}};
            store.notSavingLabelText = Message{TextId::NotSavingOtherCopyLabel};
            break;
        case FolderLockResult::HeldByAnotherTab:
            // A folder's name means nothing to a player in a browser: the tab does.
            store.notSavingText = Message{TextId::NotSavingOtherTab};
            store.notSavingLabelText = Message{TextId::NotSavingOtherTabLabel};
            break;
        case FolderLockResult::Unreadable:
            store.notSavingText = Message{TextId::NotSavingUnreadable};
            store.notSavingLabelText = Message{TextId::NotSavingUnreadableLabel};
            break;
        case FolderLockResult::StorageRefused:
            store.notSavingText = Message{TextId::NotSavingStorageRefused};
            store.notSavingLabelText = Message{TextId::NotSavingStorageRefusedLabel};
            break;
        case FolderLockResult::Held:
        case FolderLockResult::NotSupported:
        case FolderLockResult::CannotOpen:
            return;
    }
    // This is what switches saving off: holdSavesFolder tests this string, not the messages set
    // above.
    store.notSaving = words(store.notSavingText, Language::English);
    store.notSavingLabel = words(store.notSavingLabelText, Language::English);
    sayNotSaving(store);
}

bool holdSavesFolder(SaveStore& store) {
    if (!store.notSaving.empty()) {
        return false;
    }
    const std::filesystem::path folder = savesFolderOf(store);
    // Without `lockFollowsFolder` the lock is not looked at, and the write may go ahead.
    if (!store.lockFollowsFolder || store.lock.isOn(folder)) {
        return true;
    }
    std::string why;
    const FolderLockResult result = store.lock.take(folder, &why);
    switch (result) {
        case FolderLockResult::Held:
            return true;
        case FolderLockResult::NotSupported:
            // Later calls then return true at the test above instead of trying the lock again.
            store.lockFollowsFolder = false;  // the folder now lies where no locks are kept
            return true;
        case FolderLockResult::CannotOpen:
            sayError(store.log,
                     Message{TextId::SaveFolderNotOpened, {{"path", shownPath(folder)}, reasonField("reason", why)}});
            // Counts as a failed write and leaves `notSaving` empty, so the next call tries the
            // lock again.
            noteWriteOutcome(store, false, why);
            return false;
        case FolderLockResult::HeldByAnother:
        case FolderLockResult::HeldByAnotherTab:
        case FolderLockResult::Unreadable:
        case FolderLockResult::StorageRefused:
            stopSavingFor(store, result);
            return false;
    }
    return false;
}

void clearLeftoverTemporaries(SaveStore& store) {
    // Without the lock, another copy could be using these files, so nothing is removed.
    if (!store.lock.held()) {
        return;
    }
    // "" stands for the short temporaries of a folder that lies too deep for the long ones.
    std::vector<std::string> ours{kSettingsFileName, ""};
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        ours.push_back(shownPath(slotFileName(slot)));
        ours.push_back(shownPath(recordFileName(slot)));
    }
    std::error_code error;
    // With an error code nothing is thrown: a folder that is missing or cannot be listed just ends
    // the loop.
    for (std::filesystem::directory_iterator entry(savesFolderOf(store), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = shownPath(entry->path().filename());
        unsigned long process = 0;
        bool temporary = false;
        // Once a name matches, isTemporaryOf is not called again, so `process` stays the one read
        // from that match.
        for (const std::string& fileName : ours) {
            temporary = temporary || isTemporaryOf(name, fileName, process);
        }
        // is_regular_file follows links, hence the separate is_symlink test. A temporary whose
        // process still runs may still be in use and stays.
        std::error_code typeError;
        // Only plain files: a link or a folder under such a name is none of the game's making.
        if (!temporary || !entry->is_regular_file(typeError) || entry->is_symlink(typeError) ||
            processStillRuns(process)) {
            continue;
        }
        std::error_code removeError;
        // remove also returns false for a file already gone, so only a real error is said, and the
        // loop goes on.
        if (!std::filesystem::remove(entry->path(), removeError) && removeError) {
            sayError(store.log,
                     Message{TextId::LeftoverNotRemoved,
                             {{"path", shownPath(entry->path())}, reasonField("reason", removeError.message())}});
        }
    }
}
