// Sets up where this copy of the game saves, and tells the player what they must know about it
// as soon as the game starts: that the saves go to their data folder, that nothing can be saved
// at all, or that another copy already saves in the same folder.
#pragma once

#include <filesystem>
#include <vector>

#include "storage/save_file.h"

// Chooses the folder (save_location.h), takes its lock, and falls back to reading the saves
// beside the program when the game must save elsewhere. Slot 1 is active; nothing is loaded.
// `dataFolders` are the player's own, in the order they are tried (player_folders.h).
SaveStore openSaveStore(const std::filesystem::path& programFolder,
                        const std::vector<std::filesystem::path>& dataFolders, Log* log);
