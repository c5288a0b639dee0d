// The save files on disk: one per slot in the "saves" folder beside the program. A save is
// written to a ".tmp" file and renamed over the old one, so an interrupted write never damages
// the previous save. The twelve lines themselves are save_format.h's business.
#pragma once

#include <filesystem>

#include "game/progress.h"

// Where the slots live and which one every save and load uses.
struct SaveStore {
    std::filesystem::path baseFolder;  // holds "saves"; the program's own folder in the game
    int activeSlot = 1;                // 1 to 9
};

// The program's folder as SDL reports it, or "." when it reports none.
std::filesystem::path programFolder();

std::filesystem::path getSavePathForSlot(const SaveStore& store, int slot);
std::filesystem::path getSavePath(const SaveStore& store);

// Writes the active slot. Failures are reported on standard error and absorbed; the previous
// save file then stays as it was. True when the file was written.
bool saveGame(const SaveStore& store, const Progress& progress);

// Reads the active slot into `progress`. The skins are reset first; the counters are only
// written when the file is good, so a missing or damaged file leaves them as the caller set them.
void loadGame(const SaveStore& store, Progress& progress);
