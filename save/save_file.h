// The save files on disk: one per slot in the "saves" folder (save_location.h says where that
// is). The twelve lines themselves are save_format.h's business; this layer decides where they
// go and makes sure a save can be trusted (see file_io.h): a file the game could not read is
// kept, never overwritten, and success is reported only after the file was written.
#pragma once

#include <filesystem>
#include <memory>

#include "game/progress.h"
#include "save/save_writer.h"

// Where the slots live, which one every save and load uses, and what the game learnt about it.
struct SaveStore {
    std::filesystem::path baseFolder;  // holds "saves"; see chooseSaveLocation
    int activeSlot = 1;                // 1 to 9
    // Something is at the active slot's path that could not be read: it is moved aside before
    // the first save over it.
    bool keepBeforeWriting = false;
    std::unique_ptr<SaveWriter> writer = std::make_unique<SaveWriter>();
};

std::filesystem::path getSavePathForSlot(const SaveStore& store, int slot);
std::filesystem::path getSavePath(const SaveStore& store);

// Writes the active slot now and flushes it to the disk before it replaces the previous file.
// For explicit saves, purchases, slot changes and leaving play. Failures are reported on
// standard error; the previous save file then stays as it was. True when the file was written.
bool saveGame(SaveStore& store, const Progress& progress);

// For saves as frequent as scoring: the file is written and flushed on a thread of its own,
// at most about once a second, so the frame never waits on the disk.
void saveGameSoon(SaveStore& store, const Progress& progress);

// Writes whatever saveGameSoon still holds, at once.
void finishPendingSaves(SaveStore& store);

// Reads the active slot into `progress`. The skins are reset first; the counters are only
// written when the file is good, so a missing or damaged file leaves them as the caller set
// them. A file that is there but cannot be used is reported and kept for the next save.
void loadGame(SaveStore& store, Progress& progress);
