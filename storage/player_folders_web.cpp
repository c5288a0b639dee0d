// The browser: the program's folder is the page's own file system, where the page mounts the
// browser's lasting storage as "saves" (app/web/saves.js). There is nowhere else to try.
#include "storage/player_folders.h"

std::vector<std::filesystem::path> playerDataFolders() { return {}; }
