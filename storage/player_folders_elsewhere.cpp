// Linux and other XDG systems: the folders the XDG base directory rules name.
#include "storage/player_folders.h"

#include <SDL3/SDL_filesystem.h>
#include <SDL3/SDL_stdinc.h>

#include "storage/file_io.h"
#include "storage/save_location.h"

std::filesystem::path programFolder() {
    const char* base = SDL_GetBasePath();  // owned by SDL
    return base ? pathFromUtf8(base) : std::filesystem::path(".");
}

std::vector<std::filesystem::path> playerDataFolders() {
    return userDataFolders(SDL_getenv("XDG_DATA_HOME"), SDL_getenv("HOME"));
}
