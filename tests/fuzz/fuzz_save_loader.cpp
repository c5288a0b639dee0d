// Fuzz target: any bytes as the active slot's save file. Loading must never crash, hang or
// break the rules the rest of the game relies on: counters in range, and no look equipped
// that was not bought.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "save/save_file.h"
#include "shop/skin_state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/pulpsling-fuzz-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (folder == nullptr) {
        std::abort();
    }
    setSaveBaseFolder(folder);
    std::filesystem::create_directories(getSavePath().parent_path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(getSavePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // What the caller put in stays when the file is rejected.
    int points = -7, helperCount = -7, speedUpgrades = -7;
    yorlSkin = 2;
    helperDinoUnlocked = true;
    loadGame(points, helperCount, speedUpgrades);
    const bool rejected = points == -7 && helperCount == -7 && speedUpgrades == -7;
    const bool inRange = points >= 0 && helperCount >= 0 && helperCount <= 100 && speedUpgrades >= 0 &&
                         speedUpgrades <= 100;
    if (!skinStateIsConsistent() || !(rejected || inRange)) {
        std::abort();
    }
    if (rejected && (yorlSkin != 0 || helperDinoUnlocked)) {
        std::abort();  // a rejected file leaves the defaults
    }
    return 0;
}
