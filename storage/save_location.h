// Where the "saves" folder lives. Beside the program, as always; but a game unpacked or installed
// into a folder the player cannot write to could then never save, so only in that case the
// saves go to the first of the player's data folders that can be written
// (player_folders.h: on Linux $XDG_DATA_HOME/pulpsling, then ~/.local/share/pulpsling; on
// Windows the roaming application data folder, %APPDATA%\Pulpsling).
#pragma once

#include <filesystem>
#include <vector>

struct SaveLocation {
    std::filesystem::path baseFolder;  // holds "saves"
    bool besideProgram = true;         // false: the program's folder could not be written
    bool writable = true;              // false: no folder could be written; nothing is saved
    // The saves folder beside the program is there but may not be listed (written to, maybe,
    // but never locked or flushed): why the saves went elsewhere.
    bool programSavesUnlisted = false;
    // The program's folder lies so deep that the system would refuse the saves' names there.
    bool programFolderTooDeep = false;
};

// The player's own data folders for the game on Linux and other XDG systems, in the order they
// are tried, from the environment's values (either may be null). A relative XDG_DATA_HOME is ignored, as the XDG
// base directory rules ask.
std::vector<std::filesystem::path> userDataFolders(const char* xdgDataHome, const char* home);

// True when the system takes the names of every file the game keeps in `baseFolder`'s "saves"
// folder (the longest slot's and its temporaries').
bool leavesRoomForSaves(const std::filesystem::path& baseFolder);

// True when saves can be written under `baseFolder`: there is room for their names, and its
// "saves" folder exists and may be written and listed, or does not exist yet and the nearest
// folder that exists on the way to it may be written (so the missing ones can be made).
bool canKeepSavesIn(const std::filesystem::path& baseFolder);

// Beside the program when possible; otherwise the first data folder that can be written; when
// none can, beside the program with `writable` false.
SaveLocation chooseSaveLocation(const std::filesystem::path& programFolder,
                                const std::vector<std::filesystem::path>& dataFolders);
