// Save files: paths, the twelve-line format, writing through a temporary file, and reading
// with validation, clamping and skin consistency.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "save/save_file.h"
#include "shop/skin_state.h"
#include "tests/harness.h"

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct Loaded {
    int points = 7, helpers = 8, speed = 9;  // what the caller put in
    int yorl = -1, tomato = -1, helper = -1;
    bool dino = false, robot = false, witch = false, pumpkin = false, skeleton = false;
    std::string out, err;
};

Loaded loadFrom(const std::string& content) {
    writeFile(getSavePath(), content);
    Loaded result;
    // Left over from an earlier load: loading must reset it first.
    yorlSkin = 2;
    witchYorlUnlocked = true;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    loadGame(result.points, result.helpers, result.speed);
    result.out = testing::internal::GetCapturedStdout();
    result.err = testing::internal::GetCapturedStderr();
    result.yorl = yorlSkin;
    result.tomato = tomatoSkin;
    result.helper = helperSkin;
    result.dino = helperDinoUnlocked;
    result.robot = helperRobotUnlocked;
    result.witch = witchYorlUnlocked;
    result.pumpkin = pumpkinTomatoUnlocked;
    result.skeleton = skeletonYorlUnlocked;
    return result;
}

std::string saveWith(const std::string& counters, const std::string& skins) {
    return "PULPSLING_SAVE_1\n" + counters + skins;
}

}  // namespace

class SaveFiles : public Screen {};

TEST_F(SaveFiles, PathsOfTheSlots) {
    EXPECT_EQ(getSavePathForSlot(1), saveFolder / "saves" / "save.dat");
    EXPECT_EQ(getSavePathForSlot(2), saveFolder / "saves" / "save-slot-2.dat");
    EXPECT_EQ(getSavePathForSlot(9), saveFolder / "saves" / "save-slot-9.dat");
    activeSaveSlot = 4;
    EXPECT_EQ(getSavePath(), saveFolder / "saves" / "save-slot-4.dat");
    EXPECT_FALSE(std::filesystem::exists(saveFolder / "saves"));  // nothing touched on disk
}

TEST_F(SaveFiles, FreshSaveIsHeaderAndElevenZeros) {
    saveGame(0, 0, 0);
    EXPECT_EQ(readFile(getSavePath()), "PULPSLING_SAVE_1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
    EXPECT_FALSE(std::filesystem::exists(getSavePath().string() + ".tmp"));
}

TEST_F(SaveFiles, NegativeCountersAreWrittenAsZeroAndFlagsAsOneOrZero) {
    helperDinoUnlocked = true;
    helperSkin = 1;
    skeletonYorlUnlocked = true;
    saveGame(-3, 2, 4);
    EXPECT_EQ(readFile(getSavePath()), "PULPSLING_SAVE_1\n0\n2\n4\n1\n0\n1\n0\n0\n0\n0\n1\n");
}

TEST_F(SaveFiles, SaveThenLoadRestoresEverything) {
    helperRobotUnlocked = true;
    helperSkin = 2;
    witchYorlUnlocked = true;
    yorlSkin = 1;
    pumpkinTomatoUnlocked = true;
    tomatoSkin = 1;
    skeletonYorlUnlocked = true;
    saveGame(1234, 5, 6);
    resetSkinState();
    int points = 0, helpers = 0, speed = 0;
    testing::internal::CaptureStdout();
    loadGame(points, helpers, speed);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Save loaded! Points: 1234, helpers: 5, speed upgrades: 6\n");
    EXPECT_EQ(points, 1234);
    EXPECT_EQ(helpers, 5);
    EXPECT_EQ(speed, 6);
    EXPECT_EQ(yorlSkin, 1);
    EXPECT_EQ(tomatoSkin, 1);
    EXPECT_EQ(helperSkin, 2);
    EXPECT_TRUE(helperRobotUnlocked && witchYorlUnlocked && pumpkinTomatoUnlocked && skeletonYorlUnlocked);
    EXPECT_FALSE(helperDinoUnlocked);
}

TEST_F(SaveFiles, MissingFileLeavesDefaultsSilently) {
    int points = 0, helpers = 0, speed = 0;
    yorlSkin = 2;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    loadGame(points, helpers, speed);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(points, 0);
    EXPECT_EQ(yorlSkin, 0);
}

TEST_F(SaveFiles, DamagedFilesAreReportedAndLeaveDefaults) {
    const std::string notRecognised = "Save file format not recognized. Starting fresh.\n";
    const std::string incomplete = "Save file was incomplete. Starting fresh.\n";
    struct Case {
        std::string content;
        std::string err;
    };
    const Case cases[] = {
        {"", notRecognised},
        {"PULPSLING_SAVE_1 \n1\n2\n3\n", notRecognised},
        {"PULPSLING_SAVE_2\n1\n2\n3\n", notRecognised},
        {"hello\n", notRecognised},
        {"PULPSLING_SAVE_1\n", incomplete},
        {"PULPSLING_SAVE_1\n5\n1\n", incomplete},
        {"PULPSLING_SAVE_1\nlots\n1\n1\n", incomplete},
        {"PULPSLING_SAVE_1\n99999999999\n1\n1\n", incomplete},  // does not fit 32 bits
    };
    for (const Case& c : cases) {
        const Loaded loaded = loadFrom(c.content);
        EXPECT_EQ(loaded.err, c.err) << c.content;
        EXPECT_EQ(loaded.out, "") << c.content;
        EXPECT_EQ(loaded.points, 7) << "counters untouched: " << c.content;
        EXPECT_EQ(loaded.helpers, 8);
        EXPECT_EQ(loaded.speed, 9);
        EXPECT_EQ(loaded.yorl, 0) << "skins at defaults: " << c.content;
        EXPECT_FALSE(loaded.witch);
    }
}

TEST_F(SaveFiles, CountersAreClampedAndMissingSkinValuesReadAsZero) {
    Loaded loaded = loadFrom(saveWith("-5\n250\n101\n", ""));
    EXPECT_EQ(loaded.err, "");
    EXPECT_EQ(loaded.out, "Save loaded! Points: 0, helpers: 100, speed upgrades: 100\n");
    EXPECT_EQ(loaded.points, 0);
    EXPECT_EQ(loaded.helpers, 100);
    EXPECT_EQ(loaded.speed, 100);
    EXPECT_EQ(loaded.yorl, 0);

    // A value that is not a number stops the reading: it and every later value stay 0.
    loaded = loadFrom(saveWith("1\n1\n1\n", "1\nx\n2\n1\n1\n2\n1\n1\n"));
    EXPECT_TRUE(loaded.dino);
    EXPECT_FALSE(loaded.robot);
    EXPECT_FALSE(loaded.skeleton);
    EXPECT_EQ(loaded.helper, 0);
}

TEST_F(SaveFiles, SkinSelectionsAreMadeConsistentWithWhatWasBought) {
    // Lines 5..12: dino, robot, helperSkin, witch, pumpkin, yorlSkin, tomatoSkin, skeleton.
    struct Case {
        std::string skins;
        int yorl, tomato, helper;
    };
    const Case cases[] = {
        {"0\n0\n0\n0\n0\n2\n0\n0\n", 0, 0, 0},   // skeleton selected but not bought
        {"0\n0\n0\n0\n0\n7\n0\n1\n", 2, 0, 0},   // 7 clamps to skeleton, which is bought
        {"0\n0\n0\n1\n0\n1\n0\n0\n", 1, 0, 0},   // witch bought and selected
        {"0\n0\n0\n0\n0\n1\n0\n0\n", 0, 0, 0},   // witch not bought
        {"0\n0\n0\n0\n0\n-4\n0\n0\n", 0, 0, 0},  // negative clamps to classic
        {"0\n0\n0\n0\n0\n0\n1\n0\n", 0, 0, 0},   // pumpkin not bought
        {"0\n0\n0\n0\n1\n0\n5\n0\n", 0, 1, 0},   // pumpkin bought, 5 clamps to 1
        {"1\n0\n1\n0\n0\n0\n0\n0\n", 0, 0, 1},   // dino
        {"1\n0\n2\n0\n0\n0\n0\n0\n", 0, 0, 0},   // robot selected, only dino bought
        {"0\n1\n9\n0\n0\n0\n0\n0\n", 0, 0, 2},   // 9 clamps to robot, bought
    };
    for (const Case& c : cases) {
        const Loaded loaded = loadFrom(saveWith("1\n0\n0\n", c.skins));
        EXPECT_EQ(loaded.yorl, c.yorl) << c.skins;
        EXPECT_EQ(loaded.tomato, c.tomato) << c.skins;
        EXPECT_EQ(loaded.helper, c.helper) << c.skins;
        EXPECT_TRUE(skinStateIsConsistent()) << c.skins;
    }
}

TEST_F(SaveFiles, AFlagOfFiveLoadsTrueAndIsWrittenBackAsOne) {
    const Loaded loaded = loadFrom(saveWith("3\n0\n0\n", "5\n0\n0\n0\n0\n0\n0\n0\n"));
    EXPECT_TRUE(loaded.dino);
    saveGame(3, 0, 0);
    EXPECT_EQ(readFile(getSavePath()), "PULPSLING_SAVE_1\n3\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n");
}

TEST_F(SaveFiles, FilesWithWindowsLineEndsLoad) {
    const Loaded loaded = loadFrom("PULPSLING_SAVE_1\r\n42\r\n2\r\n1\r\n1\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(loaded.err, "");
    EXPECT_EQ(loaded.points, 42);
    EXPECT_EQ(loaded.helpers, 2);
    EXPECT_EQ(loaded.helper, 1);
}

TEST_F(SaveFiles, FolderThatCannotBeCreatedIsReported) {
    // A plain file where the save folder should be: creating the folder fails for anyone.
    writeFile(saveFolder / "saves", "not a folder");
    testing::internal::CaptureStderr();
    saveGame(6, 0, 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("Save failed: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(readFile(saveFolder / "saves"), "not a folder");
}

TEST_F(SaveFiles, ReadOnlyFolderKeepsThePreviousSave) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permission bits do not stop root";
    }
    saveGame(5, 0, 0);
    const std::string before = readFile(getSavePath());
    chmod((saveFolder / "saves").c_str(), 0555);
    testing::internal::CaptureStderr();
    saveGame(6, 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not open save file for writing.\n");
    chmod((saveFolder / "saves").c_str(), 0755);
    EXPECT_EQ(readFile(getSavePath()), before);
}

TEST_F(SaveFiles, TemporaryFileThatCannotBeOpenedLeavesThePreviousSave) {
    saveGame(5, 0, 0);
    const std::string before = readFile(getSavePath());
    // A folder where the temporary file should go: opening it for writing fails for anyone.
    std::filesystem::create_directories(getSavePath().string() + ".tmp");
    testing::internal::CaptureStderr();
    saveGame(6, 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not open save file for writing.\n");
    EXPECT_EQ(readFile(getSavePath()), before);
}

TEST_F(SaveFiles, LeftoverTemporaryFileIsOverwritten) {
    writeFile(getSavePath().string() + ".tmp", "half a save from a crash, much longer than a real one ...........");
    saveGame(11, 1, 0);
    EXPECT_EQ(readFile(getSavePath()), "PULPSLING_SAVE_1\n11\n1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
    EXPECT_FALSE(std::filesystem::exists(getSavePath().string() + ".tmp"));
}

TEST_F(SaveFiles, FullWriteReportsFailureAndKeepsPreviousSave) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    saveGame(5, 0, 0);
    const std::string before = readFile(getSavePath());
    // The temporary file is a link to a device that refuses every write.
    std::filesystem::create_symlink("/dev/full", getSavePath().string() + ".tmp");
    testing::internal::CaptureStderr();
    saveGame(6, 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not finish writing save file.\n");
    EXPECT_EQ(readFile(getSavePath()), before);
}
