#include "storage/open_saves.h"

#include "base/log.h"
#include "storage/file_io.h"
#include "storage/save_location.h"

SaveStore openSaveStore(const std::filesystem::path& programFolder,
                        const std::vector<std::filesystem::path>& dataFolders, Log* log) {
    const SaveLocation location = chooseSaveLocation(programFolder, dataFolders);
    SaveStore store{location.baseFolder, 1};
    store.log = log;
    const std::filesystem::path folder = location.baseFolder / "saves";
    if (!location.writable) {
        store.notSaving = "Progress is not being saved: no folder can be written for saves.";
        store.notSavingLabel = "NOT SAVING: no folder can be written";
        sayError(store.log, store.notSaving);
        return store;
    }
    if (!location.besideProgram) {
        sayInfo(store.log, "The game's folder cannot be written; saving in " + shownPath(folder));
        store.readOnlyBase = programFolder;  // its saves are still read, never written
    }
    switch (store.lock.take(folder)) {
        case FolderLockResult::HeldByAnother:
            store.notSaving = "Progress is not being saved: another copy of the game is using " + shownPath(folder);
            store.notSavingLabel = "NOT SAVING: another copy of the game is open";
            sayError(store.log, store.notSaving);
            break;
        case FolderLockResult::HeldByAnotherTab:
            // A folder's name means nothing to a player in a browser: the tab does.
            store.notSaving = "Progress is not being saved: the game is already open in another tab";
            store.notSavingLabel = "NOT SAVING: the game is open in another tab";
            sayError(store.log, store.notSaving);
            break;
        case FolderLockResult::Unreadable:
            store.notSaving = "Progress is not being saved: the saves this browser keeps could not be read";
            store.notSavingLabel = "NOT SAVING: the saves could not be read";
            sayError(store.log, store.notSaving);
            break;
        case FolderLockResult::Held:
        case FolderLockResult::NotSupported:
            break;
    }
    return store;
}
