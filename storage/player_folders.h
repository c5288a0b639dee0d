// The folders the system gives the game: the program's own, and the player's data folders where
// saves go when the program's folder cannot be written (save_location.h). Each platform in storage/platform/.
#pragma once

#include <filesystem>
#include <vector>

// The program's folder as SDL reports it, or "." when it reports none.
std::filesystem::path programFolder();

// The player's own data folders for the game, in the order they are tried; none exist yet
// necessarily.
std::vector<std::filesystem::path> playerDataFolders();
