// Where the "saves" folder lives. Beside the program, as always; but a game unpacked or installed
// into a folder the player cannot write to could then never save, so only in that case the
// saves go to the player's data folder ($XDG_DATA_HOME/pulpsling, ~/.local/share/pulpsling).
#pragma once

#include <filesystem>

struct SaveLocation {
    std::filesystem::path baseFolder;  // holds "saves"
    bool besideProgram = true;         // false: the program's folder could not be written
};

// The program's folder as SDL reports it, or "." when it reports none.
std::filesystem::path programFolder();

// The player's own data folder for the game, from the environment's values (either may be
// null). A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask. Empty when
// neither gives a folder.
std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home);

// True when saves can be written under `baseFolder`: its "saves" folder exists and may be
// written, or does not exist yet and `baseFolder` may be written (so it can be made).
bool canKeepSavesIn(const std::filesystem::path& baseFolder);

// Beside the program when possible; otherwise the player's data folder, when there is one.
SaveLocation chooseSaveLocation(const std::filesystem::path& programFolder, const char* xdgDataHome,
                                const char* home);
