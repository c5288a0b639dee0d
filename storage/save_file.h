// The save files on disk: one per slot in the "saves" folder (save_location.h says where that
// is). The twelve lines themselves are save_format.h's business; this layer decides where they
// go and makes sure a save can be trusted (see file_io.h): a file the game could not read is
// kept, never overwritten, and success is reported only after the file was written.
#pragma once

#include <filesystem>
#include <string>

#include "rules/progress.h"
#include "storage/save_store.h"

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

// Where slot `slot` would be read from when the saves folder has no file for it ("" for
// nowhere else): see `readOnlyBase`.
std::filesystem::path getReadOnlySavePath(const SaveStore& store, int slot);

// Reads the active slot into `progress` (from the read-only folder when the saves folder has
// no file for it). The skins are reset first; the counters are only written when the file is
// good, so a missing or damaged file leaves them as the caller set them. A file that is there
// but cannot be used, or loads only with repairs, is reported and kept for the next save.
void loadGame(SaveStore& store, Progress& progress);
