// Windows: the player's roaming application data folder, %APPDATA%\Pulpsling, where a game
// keeps what should follow the player from machine to machine.
#include "storage/player_folders.h"

#include <shlobj.h>
#include <windows.h>


std::vector<std::filesystem::path> playerDataFolders() {
    PWSTR roaming = nullptr;
    std::vector<std::filesystem::path> folders;
    // Asked for, not made: the saves make it when they are first written.
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr, &roaming) == S_OK) {
        folders.push_back(std::filesystem::path(roaming) / L"Pulpsling");
    }
    CoTaskMemFree(roaming);
    return folders;
}
