#include "save/save_file.h"

#include <SDL3/SDL.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <string>

#include "app/console.h"
#include "shop/skin_state.h"

int activeSaveSlot = 1;

namespace {

const char* const kHeader = "PULPSLING_SAVE_1";

std::filesystem::path& baseFolderOverride() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path baseFolder() {
    if (!baseFolderOverride().empty()) {
        return baseFolderOverride();
    }
    const char* base = SDL_GetBasePath();  // owned by SDL
    return base ? std::filesystem::path(base) : std::filesystem::path(".");
}

int nonNegative(int value) { return value < 0 ? 0 : value; }

}  // namespace

void setSaveBaseFolder(const std::filesystem::path& folder) { baseFolderOverride() = folder; }

std::filesystem::path getSavePathForSlot(int slot) {
    const std::filesystem::path folder = baseFolder() / "saves";
    if (slot == 1) {
        return folder / "save.dat";
    }
    return folder / ("save-slot-" + std::to_string(slot) + ".dat");
}

std::filesystem::path getSavePath() { return getSavePathForSlot(activeSaveSlot); }

void saveGame(int points, int helperCount, int speedUpgrades) {
    try {
        const std::filesystem::path path = getSavePath();
        std::filesystem::create_directories(path.parent_path());
        const std::filesystem::path temporary = path.string() + ".tmp";

        std::ofstream out(temporary, std::ios::out | std::ios::trunc);
        if (!out.is_open()) {
            sayError("Could not open save file for writing.");
            return;
        }
        // The line order interleaves the three skin families; it is fixed by files already
        // on players' disks.
        out << kHeader << '\n'
            << nonNegative(points) << '\n'
            << nonNegative(helperCount) << '\n'
            << nonNegative(speedUpgrades) << '\n'
            << (helperDinoUnlocked ? 1 : 0) << '\n'
            << (helperRobotUnlocked ? 1 : 0) << '\n'
            << helperSkin << '\n'
            << (witchYorlUnlocked ? 1 : 0) << '\n'
            << (pumpkinTomatoUnlocked ? 1 : 0) << '\n'
            << yorlSkin << '\n'
            << tomatoSkin << '\n'
            << (skeletonYorlUnlocked ? 1 : 0) << '\n';
        out.close();
        if (out.fail()) {
            sayError("Could not finish writing save file.");
            return;
        }
        std::filesystem::rename(temporary, path);
    } catch (const std::exception& e) {
        sayError(std::string("Save failed: ") + e.what());
    }
}

void loadGame(int& points, int& helperCount, int& speedUpgrades) {
    resetSkinState();
    try {
        std::ifstream in(getSavePath());
        if (!in.is_open()) {
            return;
        }
        std::string header;
        if (std::getline(in, header) && !header.empty() && header.back() == '\r') {
            header.pop_back();  // a file copied from a system with CR LF line ends
        }
        if (!in || header != kHeader) {
            sayError("Save file format not recognized. Starting fresh.");
            return;
        }
        int readPoints = 0;
        int readHelpers = 0;
        int readSpeed = 0;
        if (!(in >> readPoints >> readHelpers >> readSpeed)) {
            sayError("Save file was incomplete. Starting fresh.");
            return;
        }

        // Lines 5 to 12. Older or damaged files may stop early; what is missing reads as 0.
        int skinValues[8] = {};
        for (int& value : skinValues) {
            int read = 0;
            if (!(in >> read)) {
                break;
            }
            value = read;
        }
        helperDinoUnlocked = skinValues[0] != 0;
        helperRobotUnlocked = skinValues[1] != 0;
        const int helperRead = skinValues[2];
        witchYorlUnlocked = skinValues[3] != 0;
        pumpkinTomatoUnlocked = skinValues[4] != 0;
        const int yorlRead = skinValues[5];
        const int tomatoRead = skinValues[6];
        skeletonYorlUnlocked = skinValues[7] != 0;

        helperSkin = std::clamp(helperRead, 0, 2);
        if ((helperRead == 1 && !helperDinoUnlocked) || (helperRead > 1 && !helperRobotUnlocked)) {
            helperSkin = 0;
        }
        yorlSkin = std::clamp(yorlRead, 0, 2);
        if ((yorlRead == 1 && !witchYorlUnlocked) || (yorlRead > 1 && !skeletonYorlUnlocked)) {
            yorlSkin = 0;
        }
        tomatoSkin = std::clamp(tomatoRead, 0, 1);
        if (!pumpkinTomatoUnlocked) {
            tomatoSkin = 0;
        }

        points = nonNegative(readPoints);
        helperCount = std::clamp(readHelpers, 0, 100);
        speedUpgrades = std::clamp(readSpeed, 0, 100);
        sayInfo("Save loaded! Points: " + std::to_string(points) + ", helpers: " +
                std::to_string(helperCount) + ", speed upgrades: " + std::to_string(speedUpgrades));
    } catch (const std::exception& e) {
        sayError(std::string("Load failed: ") + e.what());
    }
}
