/*
 * Turns the chosen location into a store: its base folder gives the saves folder, and the lock is
 * then taken on that folder and kept in the store. The log is attached first because the messages
 * on the way go through it. Without a writable location the store returns early, with no lock
 * tried.
 */
#include "storage/open_saves.h"

#include "base/log.h"
#include "storage/file_io.h"
#include "storage/save_location.h"
#include "storage/saves_folder.h"

SaveStore openSaveStore(const std::filesystem::path& programFolder,
                        const std::vector<std::filesystem::path>& dataFolders, Log* log) {
    const SaveLocation location = chooseSaveLocation(programFolder, dataFolders);
    SaveStore store{location.baseFolder, 1};
    store.log = log;
    const std::filesystem::path folder = savesFolderOf(store);
    if (!location.writable) {
        store.notSavingText = Message{TextId::NotSavingNoFolder};
        store.notSavingLabelText = Message{TextId::NotSavingNoFolderLabel};
        store.notSaving = words(store.notSavingText, Language::English);
        store.notSavingLabel = words(store.notSavingLabelText, Language::English);
        sayNotSaving(store);
        return store;
    }
    if (!location.besideProgram) {
        const TextField in{"folder", shownPath(folder)};
        // Too deep is tested first, so it is the reason told when the folder is unlisted as well;
        // read-only is what remains.
        sayInfo(store.log, location.programFolderTooDeep ? Message{TextId::SavingElsewhereTooDeep, {in}}
                           : location.programSavesUnlisted
                               ? Message{TextId::SavingElsewhereUnlisted,
                                         {{"path", shownPath(programFolder / "saves")}, in}}
                               : Message{TextId::SavingElsewhereReadOnly, {in}});
        store.readOnlyBase = programFolder;  // its saves are still read, never written
    }
    const FolderLockResult result = store.lock.take(folder);
    // A folder that could not be opened now is tried again, and locked, before the first write.
    store.lockFollowsFolder = result == FolderLockResult::Held || result == FolderLockResult::CannotOpen;
    stopSavingFor(store, result);
    // Only a held lock shows that no other copy is saving here; after NotSupported, a temporary
    // could belong to a write still under way.
    if (result == FolderLockResult::Held) {
        clearLeftoverTemporaries(store);
    }
    return store;
}
