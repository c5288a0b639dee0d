// Where the saves go: beside the program, and the player's data folder only when the program's
// folder cannot be written. The permission cases run as the unprivileged user "nobody".
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "save/save_file.h"
#include "save/save_format.h"
#include "save/save_location.h"
#include "tests/harness.h"
#include "tests/unprivileged.h"

namespace fs = std::filesystem;

TEST(SaveLocation, ThePlayersDataFolderFollowsTheXdgRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        fs::path expected;
    };
    const Case cases[] = {
        {"/data", "/home/p", "/data/pulpsling"},
        {nullptr, "/home/p", "/home/p/.local/share/pulpsling"},
        {"", "/home/p", "/home/p/.local/share/pulpsling"},
        {"relative/data", "/home/p", "/home/p/.local/share/pulpsling"},  // only absolute paths count
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(userDataFolder(c.xdgDataHome, c.home), c.expected)
            << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
    }
}

class SaveLocationOnDisk : public Screen {
protected:
    // A program folder owned by root that only root may write, and a data folder anyone may.
    fs::path program() {
        const fs::path folder = saveFolder / "installed";
        fs::create_directories(folder);
        chmod(folder.c_str(), 0755);
        return folder;
    }
    fs::path data() {
        const fs::path folder = saveFolder / "data";
        fs::create_directories(folder);
        chmod(folder.c_str(), 0777);
        chmod(saveFolder.c_str(), 0755);
        return folder;
    }
};

TEST_F(SaveLocationOnDisk, AWritableProgramFolderKeepsTheSavesBesideTheProgram) {
    const fs::path programFolder = program();
    const SaveLocation location = chooseSaveLocation(programFolder, data().c_str(), "/home/p");
    EXPECT_TRUE(location.besideProgram);
    EXPECT_EQ(location.baseFolder, programFolder);
    EXPECT_FALSE(fs::exists(programFolder / "saves")) << "choosing makes no folder";
}

TEST_F(SaveLocationOnDisk, OnlyAFolderThePlayerCannotWriteSendsTheSavesToTheDataFolder) {
    struct Case {
        const char* what;
        mode_t programMode;  // the program's folder
        int savesMode;       // its "saves" folder; -1: none yet
        bool besideProgram;
    };
    const Case cases[] = {
        {"read-only program folder, no saves yet", 0755, -1, false},
        {"read-only saves folder in a writable program folder", 0777, 0755, false},
        {"writable saves folder in a read-only program folder", 0755, 0777, true},
        {"writable program folder, no saves yet", 0777, -1, true},
    };
    const fs::path dataFolder = data();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path programFolder = program();
        fs::remove_all(programFolder / "saves");
        if (c.savesMode >= 0) {
            fs::create_directories(programFolder / "saves");
            chmod((programFolder / "saves").c_str(), static_cast<mode_t>(c.savesMode));
        }
        chmod(programFolder.c_str(), c.programMode);
        const int status = runUnprivileged(saveFolder / "stderr.txt", [&] {
            const SaveLocation location = chooseSaveLocation(programFolder, dataFolder.c_str(), "/nonexistent");
            const fs::path expected = c.besideProgram ? programFolder : dataFolder / "pulpsling";
            if (location.besideProgram != c.besideProgram || location.baseFolder != expected) {
                return 1;
            }
            // The chosen place really takes a save, folders and all.
            SaveStore store{location.baseFolder, 1};
            return saveGame(store, counters(3, 0, 0)) ? 0 : 2;
        });
        EXPECT_EQ(status, 0);
        const fs::path written = (c.besideProgram ? programFolder : dataFolder / "pulpsling") / "saves" / "save.dat";
        std::ifstream in(written);
        std::string header;
        std::getline(in, header);
        EXPECT_EQ(header, "PULPSLING_SAVE_1") << written;
        fs::remove_all(dataFolder / "pulpsling");
    }
}
