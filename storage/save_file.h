// The save files on disk: one per slot in the "saves" folder (save_location.h says where that
// is). The twelve lines themselves are save_format.h's business; this layer decides where they
// go and makes sure a save can be trusted (see file_io.h): a file the game could not read is
// kept, never overwritten, and success is reported only after the file was written.
#pragma once

#include <filesystem>
#include <string>

#include "base/log.h"
#include "rules/progress.h"
#include "storage/file_io.h"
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
    FolderLock lock{};  // held for as long as this copy saves in `baseFolder`
    // The lock is checked before every write and taken again when the folder moved (false where
    // the file system keeps no locks). See saves_folder.h.
    bool lockFollowsFolder = false;
    // The newest write of a save or of the settings failed: the next one that works says so.
    bool writesFailing = false;
    Log* log = nullptr;  // where what happens is said; lent by the game
    // The newest write of the active slot failed: its file is older than the progress.
    bool activeSlotBehind = false;
};

std::filesystem::path getSavePathForSlot(const SaveStore& store, int slot);
std::filesystem::path getSavePath(const SaveStore& store);

// Writes the active slot now and flushes it to the disk before it replaces the previous file.
// For explicit saves, purchases, slot changes and leaving play. Failures are reported on
// standard error; the previous save file then stays as it was. True when the file was written;
// false, silently, in a copy that does not save (`notSaving`).
bool saveGame(SaveStore& store, const Progress& progress);

// Writes `progress` as slot `slot`, which need not be the active one (a new save is written
// before the game moves to it).
bool saveSlot(SaveStore& store, int slot, const Progress& progress);

// True when the active slot's file holds the newest progress handed to saveGame or
// saveScoringGame; false when the newest write failed.
bool activeSlotUpToDate(SaveStore& store);

// For saves as frequent as scoring: written at once, whole or not at all like every save, but
// not flushed. The file is in the system's hands when this returns, so a crash of the game loses
// nothing; only a power cut may take back what the disk had not yet been given.
void saveScoringGame(SaveStore& store, const Progress& progress);

// After writes that failed (a full disk, say), the first one that works says that saving works
// again, once, on standard output and so on screen.
void noteWriteOutcome(SaveStore& store, bool written);

// Where slot `slot` would be read from when the saves folder has no file for it ("" for
// nowhere else): see `readOnlyBase`.
std::filesystem::path getReadOnlySavePath(const SaveStore& store, int slot);

// Reads the active slot into `progress` (from the read-only folder when the saves folder has
// no file for it). The skins are reset first; the counters are only written when the file is
// good, so a missing or damaged file leaves them as the caller set them. A file that is there
// but cannot be used, or loads only with repairs, is reported and kept for the next save.
void loadGame(SaveStore& store, Progress& progress);
