// The saves folder this copy writes to, held for as long as it writes there. The lock is taken
// at start (open_saves.h) and checked before every write, since the player may remove, rename
// or replace the folder while the game runs: a folder made again is locked again before
// anything is written into it, and a copy that finds another copy holding it stops saving
// rather than write over that copy's progress.
#pragma once

#include "storage/save_store.h"

// The folder every save and the settings go to, and the names of the files the game keeps there.
std::filesystem::path savesFolderOf(const SaveStore& store);
std::filesystem::path slotFileName(int slot);  // "save.dat", "save-slot-2.dat", ...
inline constexpr const char* kSettingsFileName = "settings.txt";
constexpr int kSlotCount = 9;

// After writes that failed (a full disk, say), the first one that works says that saving works
// again, once, on standard output and so on screen. A failure gives the system's reason `why`,
// shown on screen until a write works again.
void noteWriteOutcome(SaveStore& store, bool written, const std::string& why = "");
// The same for a failure whose reason is given as the fields of a message: "reason", and any
// it names (none: no reason is known).
void noteWriteFailed(SaveStore& store, std::vector<TextField> reason);

// Says `line`, the system's reason for a failed write, unless the run of failures it belongs
// to has said it already: a full disk fails every save, and its reason is told once, where the
// failure's own line is said each time.
void sayFailureReason(SaveStore& store, const Message& line);

// What the screen says while progress is not being saved: why this copy does not save, or why
// its newest writes failed; "" while it saves.
Message notSavingShown(const SaveStore& store);

// Says why this copy does not save (`notSaving`), in the table's words where it has them.
void sayNotSaving(SaveStore& store);

// Marks the store as not saving for the reason `result` gives (another copy, another tab, saves
// a browser could not read) and says so; for any other result nothing changes.
void stopSavingFor(SaveStore& store, FolderLockResult result);

// Before a write: true when this copy may write into the saves folder now. When the folder it
// holds is no longer at the saves path, the lock is taken again on what is there now (made when
// missing); when another copy holds that, this copy stops saving and says so. A folder that
// cannot even be opened fails the write with a line that says why, and is tried again next time.
bool holdSavesFolder(SaveStore& store);

// Removes what this game's writes left behind in the saves folder when a process was killed
// mid-write ("save.dat.tmp-<process>-<n>" and the like, of processes that no longer run), and
// nothing else. Only while the folder is held, so no other copy can be writing there.
void clearLeftoverTemporaries(SaveStore& store);
