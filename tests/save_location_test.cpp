// Where the saves go: beside the program, and the player's data folder only when the program's
// folder cannot be written. The permission cases run as the unprivileged user "nobody".
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "storage/save_file.h"
#include "rules/save_format.h"
#include "storage/open_saves.h"
#include "storage/save_location.h"
#include "storage/slot_choice.h"
#include "tests/save_records.h"
#include "tests/storage_fixture.h"
#include "tests/unprivileged.h"

namespace fs = std::filesystem;

// The two environment values come in as arguments, so no case has to change the process's own
// environment. An unset, empty or relative XDG_DATA_HOME adds no folder, and neither does an unset
// or empty HOME, so the list holds from zero to two entries with XDG_DATA_HOME's first.
TEST(SaveLocation, ThePlayersDataFoldersFollowTheXdgRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::vector<fs::path> expected;  // in the order they are tried
    };
    const Case cases[] = {
        {"/data", "/home/p", {"/data/pulpsling", "/home/p/.local/share/pulpsling"}},
        {nullptr, "/home/p", {"/home/p/.local/share/pulpsling"}},
        {"", "/home/p", {"/home/p/.local/share/pulpsling"}},
        {"relative/data", "/home/p", {"/home/p/.local/share/pulpsling"}},  // only absolute paths count
        {"/data", nullptr, {"/data/pulpsling"}},
        {nullptr, nullptr, {}},
        {nullptr, "", {}},
    };
    for (const Case& c : cases) {
        // Null and empty are separate rows with the same result; the message prints null as
        // (unset) and leaves an empty string blank, so a failure tells which of the two it was.
        EXPECT_EQ(userDataFolders(c.xdgDataHome, c.home), c.expected)
            << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)")
            << " HOME=" << (c.home ? c.home : "(unset)");
    }
}

// Sets up the two places a save can go, both under saveFolder, and gives them real permission
// bits, because the choice depends on what the filesystem allows the running user. The tests build
// the folders as themselves and then meet them as another user inside runUnprivileged.
class SaveLocationOnDisk : public Storage {
protected:
    // A program folder owned by root that only root may write, and a data folder anyone may.
    fs::path program() {
        const fs::path folder = saveFolder / "installed";
        fs::create_directories(folder);
        // The mode given by create_directories depends on the umask, and a folder that already
        // exists keeps the mode it has. Setting it here makes a second call in a loop put back
        // 0755 after a case has changed it.
        chmod(folder.c_str(), 0755);
        return folder;
    }
    fs::path data() {
        const fs::path folder = saveFolder / "data";
        fs::create_directories(folder);
        chmod(folder.c_str(), 0777);
        // Other users need the search bit on the parent to reach anything below it, so without
        // this the modes of "data" and "installed" would not matter. They still cannot add entries
        // to saveFolder itself.
        chmod(saveFolder.c_str(), 0755);
        return folder;
    }
};

// This choice runs as the user who made the folder, for whom 0755 is writable. The data folder is
// offered too and is writable as well, so the result shows that the program's folder comes first.
TEST_F(SaveLocationOnDisk, AWritableProgramFolderKeepsTheSavesBesideTheProgram) {
    const fs::path programFolder = program();
    const SaveLocation location = chooseSaveLocation(programFolder, userDataFolders(data().c_str(), "/home/p"));
    EXPECT_TRUE(location.besideProgram);
    EXPECT_EQ(location.baseFolder, programFolder);
    EXPECT_FALSE(fs::exists(programFolder / "saves")) << "choosing makes no folder";
}

// An existing "saves" folder decides by its own mode: 0755 inside a 0777 folder sends the saves
// away, and 0777 inside a 0755 folder keeps them. Where there is none yet, the program folder's
// mode decides, since "saves" would have to be made in it.
TEST_F(SaveLocationOnDisk, OnlyAFolderThePlayerCannotWriteSendsTheSavesToTheDataFolder) {
    struct Case {
        const char* what;
        mode_t programMode;  // the program's folder
        // Signed, so that -1 can stand beside real modes; the cast to mode_t comes after the sign
        // has been tested.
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
        // The rows share one program folder. Without this, the last row would find the 0777 folder
        // left by the row before it and would not test a missing one.
        fs::remove_all(programFolder / "saves");
        if (c.savesMode >= 0) {
            fs::create_directories(programFolder / "saves");
            chmod((programFolder / "saves").c_str(), static_cast<mode_t>(c.savesMode));
        }
        // Has to follow program(), which has just put the folder back to 0755.
        chmod(programFolder.c_str(), c.programMode);
        // The body reports through its return value, 1 for a wrong choice and 2 for a failed save,
        // and the check on status afterwards turns either into a test failure.
        const int status = runUnprivileged(saveFolder / "stderr.txt", [&] {
            const SaveLocation location =
                chooseSaveLocation(programFolder, userDataFolders(dataFolder.c_str(), "/nonexistent"));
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
        // A missing file leaves header empty, so it fails the comparison just as a wrong first
        // line does.
        std::getline(in, header);
        EXPECT_EQ(header, "PULPSLING_SAVE_1") << written;
        // The first two rows both save here. A save.dat left by the first would let the second
        // pass the header check without having written anything.
        fs::remove_all(dataFolder / "pulpsling");
    }
}

TEST_F(SaveLocationOnDisk, OnlyAFolderThatCanBeWrittenIsChosenAndNoneMeansNotSaving) {
    // The program's folder is read-only for the player in every case; what differs is where
    // their data folders point.
    const fs::path programFolder = program();
    const fs::path writableHome = data();
    const fs::path rootsHome = saveFolder / "roots-home";
    fs::create_directories(rootsHome);
    chmod(rootsHome.c_str(), 0755);
    struct Case {
        const char* what;
        // A string rather than a pointer, because the rows are built from temporary path strings
        // that are gone once the table is made.
        std::string xdgDataHome;  // "" for unset
        std::string home;         // "" for unset
        fs::path expected;        // "" for nowhere
    };
    // In the first row roots-home/pulpsling is tried first and refused, so the choice moves on to
    // the folder under HOME. In the last, neither "a" nor "a/b" exists yet, but "data" above them
    // is writable, and that is enough for the folder to be chosen.
    const Case cases[] = {
        {"XDG_DATA_HOME unwritable, HOME fine", rootsHome.string(), writableHome.string(),
         writableHome / ".local/share/pulpsling"},
        {"HOME is /", "", "/", ""},
        {"HOME owned by root", "", rootsHome.string(), ""},
        {"HOME unset", "", "", ""},
        {"a data folder made several levels down", (writableHome / "a/b").string(), "", writableHome / "a/b/pulpsling"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int status = runUnprivileged(saveFolder / "stderr.txt", [&] {
            // Turns the table's empty string back into null, the form an unset variable has.
            const SaveLocation location = chooseSaveLocation(
                programFolder, userDataFolders(c.xdgDataHome.empty() ? nullptr : c.xdgDataHome.c_str(),
                                               c.home.empty() ? nullptr : c.home.c_str()));
            if (c.expected.empty()) {
                return location.writable ? 1 : 0;
            }
            if (!location.writable || location.besideProgram || location.baseFolder != c.expected) {
                return 2;
            }
            SaveStore store{location.baseFolder, 1};
            return saveGame(store, counters(3, 0, 0)) ? 0 : 3;  // the chosen place really takes a save
        });
        EXPECT_EQ(status, 0);
    }
}

// Loading and saving use different folders here: slot 3 is read from the program's "saves", which
// the player may read but not change, and written to the data folder.
TEST_F(SaveLocationOnDisk, AGameThatMustSaveElsewhereStillLoadsTheSaveBesideTheProgram) {
    const fs::path programFolder = program();
    fs::create_directories(programFolder / "saves");
    std::ofstream(programFolder / "saves" / "save-slot-3.dat") << formatSave(counters(640, 4, 2));
    chmod((programFolder / "saves").c_str(), 0755);
    const fs::path dataFolder = data();
    const fs::path out = saveFolder / "stdout.txt";
    const int status = runUnprivileged(
        saveFolder / "stderr.txt",
        [&] {
            SaveStore store = openSaveStore(programFolder, userDataFolders(dataFolder.c_str(), nullptr), nullptr);
            store.activeSlot = 3;
            Progress progress;
            loadGame(store, progress);
            // Slot 4 has no file in either folder, so it shows that saveSlotOccupied does not
            // simply answer yes.
            if (progress != counters(640, 4, 2) || !saveSlotOccupied(store, 3) || saveSlotOccupied(store, 4)) {
                return 1;  // loaded, and the slot counts as taken so NEW SAVE will not hide it
            }
            // One more point makes the new file differ from the old one, 641 against 640, so the
            // two comparisons at the end can tell which file was written.
            progress.points += 1;
            return saveGame(store, progress) ? 0 : 2;
        },
        out);
    EXPECT_EQ(status, 0);
    std::ifstream printed(out);
    const std::string lines((std::istreambuf_iterator<char>(printed)), {});
    const fs::path saves = dataFolder / "pulpsling" / "saves";
    // The whole output is compared, so the order of the three lines counts and an extra line from
    // the save would fail too.
    EXPECT_EQ(lines, "The game's folder cannot be written; saving in " + saves.string() + "\n" +
                         "Save loaded! Points: 640, helpers: 4, speed upgrades: 2\n" + "Loaded " +
                         (programFolder / "saves" / "save-slot-3.dat").string() +
                         " without changing it; this slot is saved in " + saves.string() + "\n");
    std::ifstream mine(saves / "save-slot-3.dat");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(mine)), {}), formatSave(counters(641, 4, 2)));
    std::ifstream original(programFolder / "saves" / "save-slot-3.dat");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(original)), {}), formatSave(counters(640, 4, 2)));
}

// With HOME as "/" and no XDG_DATA_HOME, the one data folder to try lies under the root folder,
// where the player may not create anything.
TEST_F(SaveLocationOnDisk, WhenNoFolderCanBeWrittenThePlayerIsToldOnceAndNothingIsWritten) {
    const fs::path programFolder = program();
    const fs::path err = saveFolder / "stderr.txt";
    const int status = runUnprivileged(err, [&] {
        SaveStore store = openSaveStore(programFolder, userDataFolders(nullptr, "/"), nullptr);
        Progress progress = counters(5, 0, 0);
        // The condition takes in both sides of the "or": the result is 1 if the save went through
        // or if there is no label to show the player.
        return saveGame(store, progress) || store.notSavingLabel.empty() ? 1 : 0;
    });
    EXPECT_EQ(status, 0);
    std::ifstream printed(err);
    // Opening the store and the refused save together print this line once.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(printed)), {}),
              "Progress is not being saved: no folder can be written for saves.\n");
    EXPECT_FALSE(fs::exists(programFolder / "saves"));
}
