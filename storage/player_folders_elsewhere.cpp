// Linux and other XDG systems: the folders the XDG base directory rules name.
#include "storage/player_folders.h"

#include <SDL3/SDL_stdinc.h>

#include "storage/save_location.h"

std::vector<std::filesystem::path> playerDataFolders() {
    return userDataFolders(SDL_getenv("XDG_DATA_HOME"), SDL_getenv("HOME"));
}
