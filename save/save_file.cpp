#include "save/save_file.h"

#include <SDL3/SDL_filesystem.h>

#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include "base/log.h"
#include "save/save_format.h"

std::filesystem::path programFolder() {
    const char* base = SDL_GetBasePath();  // owned by SDL
    return base ? std::filesystem::path(base) : std::filesystem::path(".");
}

std::filesystem::path getSavePathForSlot(const SaveStore& store, int slot) {
    const std::filesystem::path folder = store.baseFolder / "saves";
    if (slot == 1) {
        return folder / "save.dat";
    }
    return folder / ("save-slot-" + std::to_string(slot) + ".dat");
}

std::filesystem::path getSavePath(const SaveStore& store) { return getSavePathForSlot(store, store.activeSlot); }

bool saveGame(const SaveStore& store, const Progress& progress) {
    try {
        const std::filesystem::path path = getSavePath(store);
        std::filesystem::create_directories(path.parent_path());
        const std::filesystem::path temporary = path.string() + ".tmp";

        std::ofstream out(temporary, std::ios::out | std::ios::trunc);
        if (!out.is_open()) {
            sayError("Could not open save file for writing.");
            return false;
        }
        out << formatSave(progress);
        out.close();
        if (out.fail()) {
            sayError("Could not finish writing save file.");
            return false;
        }
        std::filesystem::rename(temporary, path);
        return true;
    } catch (const std::exception& e) {
        sayError(std::string("Save failed: ") + e.what());
        return false;
    }
}

void loadGame(const SaveStore& store, Progress& progress) {
    progress.skins = Skins{};
    try {
        std::ifstream in(getSavePath(store), std::ios::binary);
        if (!in.is_open()) {
            return;
        }
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const ParsedSave parsed = parseSave(bytes);
        switch (parsed.verdict) {
            case SaveVerdict::NotRecognized:
                sayError("Save file format not recognized. Starting fresh.");
                return;
            case SaveVerdict::Incomplete:
                sayError("Save file was incomplete. Starting fresh.");
                return;
            case SaveVerdict::Loaded:
                break;
        }
        progress = parsed.progress;
        sayInfo(loadedLine(progress));
    } catch (const std::exception& e) {
        sayError(std::string("Load failed: ") + e.what());
    }
}
