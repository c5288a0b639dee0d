// What the game knows about where it saves: the folder, the active slot, the lock, and what it
// learnt about the files there. One SaveStore lives in the game; the save and settings files
// (save_file.h, settings_file.h) and the saves folder (saves_folder.h) work on it.
#pragma once

#include <filesystem>
#include <string>

#include "base/log.h"
#include "storage/folder_lock.h"

// Why a file is moved aside before the first save over it.
enum class KeepReason {
    Unreadable,  // the game could not read it: it started that slot fresh
    Repaired,    // it loaded only with repairs, which the next save would make for good
};

// Where the slots live, which one every save and load uses, and what the game learnt about it.
struct SaveStore {
    std::filesystem::path baseFolder;  // holds "saves"; see chooseSaveLocation
    int activeSlot = 1;                // 1 to 9
    // Holds the "saves" a slot is read from when `baseFolder` has none for it: the saves beside
    // the program when the game must save elsewhere. Never written. Empty for none.
    std::filesystem::path readOnlyBase{};
    // The slot (0 for none) whose file is moved aside before the first save over it, and why.
    // It belongs to that slot alone: another slot's saves are never held back by it.
    int keepSlot = 0;
    KeepReason keepReason = KeepReason::Unreadable;
    // The settings file could not be read: it is moved aside before settings are written.
    bool keepSettings = false;
    // The settings file's lines this version does not know, too many to be written back beside
    // its own, were kept whole in a file aside.
    bool settingsOriginalKept = false;
    // Empty while this copy saves; otherwise the line that says why it does not (another copy
    // holds the folder, no folder can be written). Nothing is written then.
    std::string notSaving{};
    std::string notSavingLabel{};  // the same, short enough for the screen
    // Both as the table's texts, for the screen in the player's language (empty: as they are).
    Message notSavingText{};
    Message notSavingLabelText{};
    FolderLock lock{};             // held for as long as this copy saves in `baseFolder`
    // The lock is checked before every write and taken again when the folder moved (false where
    // the file system keeps no locks). See saves_folder.h.
    bool lockFollowsFolder = false;
    // The newest write of a save or of the settings failed: the next one that works says so.
    bool writesFailing = false;
    // While writes fail: why the newest failed, short enough for the screen ("NOT SAVING: No
    // space left on device"), and the failure whose reason was said last, so that a run of the
    // same failure says its reason once.
    Message failingLabel{};
    std::string failureSaid{};
    Log* log = nullptr;  // where what happens is said; lent by the game
    // The newest write of the active slot failed: its file is older than the progress.
    bool activeSlotBehind = false;
};
