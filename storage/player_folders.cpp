#include "storage/player_folders.h"

#include <SDL3/SDL_filesystem.h>

#include "storage/file_io.h"

std::filesystem::path programFolder() {
    const char* base = SDL_GetBasePath();  // owned by SDL; UTF-8 on every system
    return base ? pathFromUtf8(base) : std::filesystem::path(".");
}
