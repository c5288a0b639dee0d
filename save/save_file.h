// The save files: one small text file per slot in the "saves" folder beside the program.
// A save is written to a ".tmp" file and renamed over the old one, so an interrupted write
// never damages the previous save.
#pragma once

#include <filesystem>

// The slot (1 to 9) that every save and load uses.
extern int activeSaveSlot;

// Folder that holds "saves"; by default the program's own folder. Tests point it at a
// temporary folder so they never write beside the real executable. An empty path restores
// the default.
void setSaveBaseFolder(const std::filesystem::path& folder);

std::filesystem::path getSavePathForSlot(int slot);
std::filesystem::path getSavePath();

// Writes the active slot from the counters and the skin state. Failures are reported on
// standard error and absorbed; the previous save file then stays as it was.
void saveGame(int points, int helperCount, int speedUpgrades);

// Resets the skin state, then reads the active slot. The counters are only written when the
// file is good; a missing file leaves them as the caller set them.
void loadGame(int& points, int& helperCount, int& speedUpgrades);
