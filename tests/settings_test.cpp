// The settings file: its lines as pure functions, then the file beside the saves, which is
// written like a save and, like a save, kept rather than overwritten when it cannot be read.
#include <gtest/gtest.h>

#include <iostream>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "rules/settings_format.h"
#include "storage/settings_file.h"
#include "tests/captured_stream.h"
#include "tests/file_helpers.h"
#include "tests/unprivileged.h"

namespace {

// A fresh folder for one test, removed after it.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        // mkdtemp writes over the six X characters in place and hands back the same buffer, so the
        // pattern has to be a writable string. The name it makes is unique, so tests running side
        // by side do not share a folder.
        std::string pattern = (std::filesystem::temp_directory_path() / "pulpsling-settings-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // The overload that takes an error code reports a failed removal there instead of
        // throwing, since an exception leaving a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

// A store on a fresh folder, and where its settings file lies.
class SettingsFile : public testing::Test {
protected:
    // The members are built before this body runs, in the order they are declared, so the folder
    // already exists here. dir must stay declared above path, whose initializer reads dir.path.
    SettingsFile() { store.baseFolder = dir.path; }
    TempDir dir;
    SaveStore store;
    const std::filesystem::path path = dir.path / "saves" / "settings.txt";
};

TEST(SettingsFormat, ReadsWhatItWritesAndSkipsNamesItDoesNotKnow) {
    // The values follow the order of the written lines: sound, volume, slot, fullscreen. All four
    // differ from the defaults, so a field lost on the way out or back would show up in the
    // comparison.
    const Settings quiet{false, 25, 7, true};
    Message problem;
    EXPECT_EQ(parseSettings(formatSettings(quiet), problem), quiet);
    EXPECT_EQ(formatSettings(Settings{}), "sound=on\nvolume=100\nslot=1\nfullscreen=off\n");
    EXPECT_EQ(parseSettings("", problem), Settings{}) << "an empty file is the defaults";
    EXPECT_EQ(parseSettings("volume=50\r\nfuture=thing\n\nsound=off", problem), (Settings{false, 50}))
        << "Windows line ends, a newer game's names, blank lines, no last line end";
}

// The default, off, has no line of its own, as the plain defaults show. Turning it on adds the
// line at the end, and a file that already has the line keeps it whatever its value.
TEST(SettingsFormat, AwayEarningsIsOffUntilChosenThenAlwaysWritten) {
    Message problem;
    Settings away;
    away.awayEarnings = true;
    EXPECT_EQ(formatSettings(away), "sound=on\nvolume=100\nslot=1\nfullscreen=off\naway=on\n");
    EXPECT_EQ(parseSettings("away=on\n", problem), away);
    const std::optional<Settings> chosenOff = parseSettings("sound=on\naway=off\n", problem);
    // An assertion that stops the test, because the lines below look inside the optional.
    ASSERT_TRUE(chosenOff);
    EXPECT_FALSE(chosenOff->awayEarnings);
    // The text that was read travels with the settings. Its two lines come first in their old
    // order, away=off included, and the three settings it lacked are added after them.
    EXPECT_EQ(formatSettings(*chosenOff), "sound=on\naway=off\nvolume=100\nslot=1\nfullscreen=off\n")
        << "once chosen, it stays in the file";
    EXPECT_FALSE(parseSettings("away=yes\n", problem));
    EXPECT_EQ(words(problem, Language::English), "line 1: away is neither on nor off");
}

TEST(SettingsFormat, RefusesWhatItCannotRead) {
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {"sound on\n", "line 1: no \"=\""},
        {"sound=yes\n", "line 1: sound is neither on nor off"},
        {"sound=on\nvolume=101\n", "line 2: volume is not a whole number from 0 to 100"},
        {"volume=-1\n", "line 1: volume is not a whole number from 0 to 100"},
        {"volume=5x\n", "line 1: volume is not a whole number from 0 to 100"},
        {"volume=\n", "line 1: volume is not a whole number from 0 to 100"},
        {"slot=0\n", "line 1: slot is not a save slot from 1 to 9"},
        {"slot=10\n", "line 1: slot is not a save slot from 1 to 9"},
        {"fullscreen=1\n", "line 1: fullscreen is neither on nor off"},
        {"ui=huge\n", "line 1: ui is neither normal, large nor fit"},
        {"ui=\n", "line 1: ui is neither normal, large nor fit"},
        {"hold=yes\n", "line 1: hold is neither on nor off"},
    };
    // Both halves matter: the parser returns no settings at all, not a partly filled set, and it
    // leaves the reason in problem.
    for (const auto& c : cases) {
        Message problem;
        EXPECT_FALSE(parseSettings(c.text, problem)) << c.text;
        EXPECT_EQ(words(problem, Language::English), c.problem) << c.text;
    }
    Message problem;
    // Blank lines are accepted elsewhere, so 5000 of them can be refused just for their length.
    EXPECT_FALSE(parseSettings(std::string(5000, '\n'), problem)) << "not a settings file";
}

// The cases cover a comment and an unknown name between known lines, Windows line ends, a repeated
// name and a commented-out setting. Known lines are rewritten where they stand, both copies of a
// repeated one included, and absent settings follow at the end. A rewritten line ends in a plain
// \n, while a line the game does not own keeps its \r\n.
TEST(SettingsFormat, WritingKeepsEveryLineItDoesNotOwnInItsPlace) {
    const struct {
        const char* read;
        Settings now;
        const char* written;
    } cases[] = {
        {"# my settings\nsound=on\nfuture=thing\n\nslot=3\n", Settings{false, 100, 4},
         "# my settings\nsound=off\nfuture=thing\n\nslot=4\nvolume=100\nfullscreen=off\n"},
        {"volume=50\r\nwindow=1280x720\r\n", Settings{true, 25},
         "volume=25\nwindow=1280x720\r\nsound=on\nslot=1\nfullscreen=off\n"},
        {"sound=on\nsound=on", Settings{false}, "sound=off\nsound=off\nvolume=100\nslot=1\nfullscreen=off\n"},
        {"#sound=off\n", Settings{}, "#sound=off\nsound=on\nvolume=100\nslot=1\nfullscreen=off\n"},
    };
    for (const auto& c : cases) {
        Message problem;
        std::optional<Settings> read = parseSettings(c.read, problem);
        ASSERT_TRUE(read) << c.read << ": " << words(problem, Language::English);
        Settings now = c.now;
        // formatSettings works from the text carried in readText. Without this copy it would write
        // a fresh file, and the comment and the unknown lines would be gone.
        now.readText = read->readText;
        EXPECT_EQ(formatSettings(now), c.written) << c.read;
        // c.now has no read text and the parsed settings do, so this also shows that equality
        // compares the settings and leaves the carried text out.
        EXPECT_EQ(parseSettings(formatSettings(now), problem), c.now) << "reads back as written";
    }
    Message problem;
    EXPECT_EQ(parseSettings("# a comment, with no equals sign\n", problem), Settings{}) << "a comment is no fault";
}

// UI SIZE: a file without the line is the normal size, and a game that never chose another
// writes no line; a line read is kept in its place, normal again included.
TEST(SettingsFormat, TheUiSizeIsALineOnlyOnceItIsChosen) {
    const struct {
        const char* read;
        UiSize size;
        const char* written;
    } cases[] = {
        {"", UiSize::Normal, "sound=on\nvolume=100\nslot=1\nfullscreen=off\n"},
        {"", UiSize::Large, "sound=on\nvolume=100\nslot=1\nfullscreen=off\nui=large\n"},
        {"", UiSize::Fit, "sound=on\nvolume=100\nslot=1\nfullscreen=off\nui=fit\n"},
        {"ui=fit\nsound=on\n", UiSize::Normal, "ui=normal\nsound=on\nvolume=100\nslot=1\nfullscreen=off\n"},
        {"ui=normal\n", UiSize::Large, "ui=large\nsound=on\nvolume=100\nslot=1\nfullscreen=off\n"},
    };
    // The starting point is a copy of what was read, so the old text comes along and decides
    // whether normal gets a line: with an empty text it gets none, but over ui=fit it becomes
    // ui=normal in the same place.
    for (const auto& c : cases) {
        Message problem;
        const std::optional<Settings> read = parseSettings(c.read, problem);
        ASSERT_TRUE(read) << c.read << ": " << words(problem, Language::English);
        Settings now = *read;
        now.uiSize = c.size;
        EXPECT_EQ(formatSettings(now), c.written) << c.read;
        EXPECT_EQ(parseSettings(formatSettings(now), problem)->uiSize, c.size) << "reads back as written";
    }
    Message problem;
    EXPECT_EQ(parseSettings("ui=large\n", problem)->uiSize, UiSize::Large);
    EXPECT_EQ(parseSettings("sound=off\n", problem)->uiSize, UiSize::Normal) << "no line: normal";
    // Equality has to take the size in, or a change of size alone would look like no change.
    EXPECT_NE(parseSettings("ui=fit\n", problem), Settings{}) << "a change of size is a change to keep";
}

// HOLD TO THROW: off without the line, written once chosen, and kept in its place once read.
TEST(SettingsFormat, HoldToThrowIsALineOnlyOnceItIsChosen) {
    const struct {
        const char* read;
        bool hold;
        const char* written;
    } cases[] = {
        {"", false, "sound=on\nvolume=100\nslot=1\nfullscreen=off\n"},
        {"", true, "sound=on\nvolume=100\nslot=1\nfullscreen=off\nhold=on\n"},
        {"hold=on\nsound=on\n", false, "hold=off\nsound=on\nvolume=100\nslot=1\nfullscreen=off\n"},
    };
    // The same rule as for the UI size: off over an empty text writes nothing, while off over
    // hold=on must be written as hold=off, or the old choice would come back at the next load.
    for (const auto& c : cases) {
        Message problem;
        Settings now = *parseSettings(c.read, problem);
        now.holdToThrow = c.hold;
        EXPECT_EQ(formatSettings(now), c.written) << c.read;
        EXPECT_EQ(parseSettings(formatSettings(now), problem)->holdToThrow, c.hold) << "reads back as written";
    }
    Message problem;
    EXPECT_FALSE(parseSettings("sound=off\n", problem)->holdToThrow) << "no line: off";
    EXPECT_NE(parseSettings("hold=on\n", problem), Settings{}) << "a change of holding is a change to keep";
}

// The steps are 25, 50 and 100, and then round to 25 again. For 70 the nearest step is 50, 20 away
// against 30 for 100, so the next one is 100.
TEST(SettingsFormat, VolumeStepsGoRoundFromTheNearest) {
    EXPECT_EQ(nextVolumeStep(25), 50);
    EXPECT_EQ(nextVolumeStep(50), 100);
    EXPECT_EQ(nextVolumeStep(100), 25);
    EXPECT_EQ(nextVolumeStep(70), 100) << "a value written by hand goes to the step after its nearest";
    EXPECT_EQ(volumeLabel(0), TextId::VolumeLow);
    EXPECT_EQ(volumeLabel(100), TextId::VolumeHigh);
}

// The folder is fresh and has no saves folder in it yet, so a save has to work without one being
// prepared.
TEST_F(SettingsFile, MissingMeansDefaultsAndASaveWritesIt) {
    EXPECT_EQ(loadSettings(store), Settings{});
    ASSERT_TRUE(saveSettings(store, Settings{false, 50}));
    EXPECT_EQ(readFile(dir.path / "saves" / "settings.txt"), "sound=off\nvolume=50\nslot=1\nfullscreen=off\n");
    EXPECT_EQ(loadSettings(store), (Settings{false, 50}));
}

TEST_F(SettingsFile, ADamagedFileIsReportedKeptAndTheDefaultsUsed) {
    writeFile(path, "sound=maybe\n");
    // The capture starts just before the load, so the text compared below is what the load itself
    // printed.
    captureLines(std::cerr);
    EXPECT_EQ(loadSettings(store), Settings{});
    EXPECT_EQ(capturedLines(std::cerr),
              "Could not read the settings file " + path.string() +
                  " (line 1: sound is neither on nor off); using the default settings.\n");
    EXPECT_EQ(readFile(path), "sound=maybe\n") << "reading changes nothing";

    // The load that failed left a mark in the store, so the first save sets the unreadable file
    // aside before writing. By the second save the file on disk is one the game wrote, and nothing
    // more is set aside.
    ASSERT_TRUE(saveSettings(store, Settings{false, 100}));
    EXPECT_EQ(readFile(path.string() + ".rejected-1"), "sound=maybe\n") << "kept before the first write";
    EXPECT_EQ(readFile(path), "sound=off\nvolume=100\nslot=1\nfullscreen=off\n");
    ASSERT_TRUE(saveSettings(store, Settings{true, 100}));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".rejected-2")) << "kept once";
}

TEST_F(SettingsFile, AFileThatCannotBeOpenedIsKeptToo) {
    writeFile(path, "sound=off\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_write);  // write-only
    // A folder from mkdtemp is open to its owner alone. The child runs without that user's rights,
    // so both folders are opened up and the file's own permissions are what stops the read.
    std::filesystem::permissions(dir.path, std::filesystem::perms::all);
    std::filesystem::permissions(dir.path / "saves", std::filesystem::perms::all);
    // Root may read a file whatever its permission bits say, so the check runs in an unprivileged
    // process. It reports through its exit status, 0 for success, and its error output goes to
    // err.txt.
    const int status = runUnprivileged(dir.path / "err.txt", [&] {
        SaveStore store;
        store.baseFolder = dir.path;
        const Settings loaded = loadSettings(store);
        // The file says sound=off, so getting the defaults proves it was not read. keepSettings is
        // the mark that makes a later save keep the old file first.
        return loaded == Settings{} && store.keepSettings ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_NE(readFile(dir.path / "err.txt").find("Could not read the settings file"), std::string::npos);
}

TEST_F(SettingsFile, LinesOfANewerVersionSurviveEveryWrite) {
    writeFile(path, "# written by Pulpsling 2.0\nsound=on\nhats=on\n");
    Settings settings = loadSettings(store);
    // Both saves use the settings loaded once, with the text they came from. The comment and the
    // hats line therefore stay in place, and the slot changed later lands on its own line.
    settings.soundOn = false;
    ASSERT_TRUE(saveSettings(store, settings));
    settings.lastSlot = 2;
    ASSERT_TRUE(saveSettings(store, settings));
    EXPECT_EQ(readFile(path), "# written by Pulpsling 2.0\nsound=off\nhats=on\nvolume=100\nslot=2\nfullscreen=off\n");

    // Kept lines that would leave no room for this version's own: the original is kept aside
    // whole, and said so, before a file that can be read back is written.
    const std::string full = "sound=on\n" + std::string(kLargestSettingsFile - 20, '#') + "\n";
    // The text is 9 + (limit - 20) + 1 bytes, 10 under the limit, so it loads without complaint.
    // The volume, slot and fullscreen lines it lacks need 33 more, which would make the file 23
    // bytes too long to read back.
    writeFile(path, full);
    settings = loadSettings(store);
    captureLines(std::cerr);
    ASSERT_TRUE(saveSettings(store, settings));
    EXPECT_EQ(capturedLines(std::cerr),
              "Kept the settings file with lines this version does not know as " + path.string() + ".rejected-1\n");
    EXPECT_EQ(readFile(path.string() + ".rejected-1"), full);
    EXPECT_EQ(readFile(path), "sound=on\nvolume=100\nslot=1\nfullscreen=off\n");
    // The same settings are saved again, still loaded from the overlong text, and must not set a
    // second file aside.
    ASSERT_TRUE(saveSettings(store, settings));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".rejected-2")) << "kept once";
}

TEST_F(SettingsFile, AFailedWriteNamesTheSettingsFile) {
    // This makes settings.txt itself a folder, with another folder inside so that it is not empty.
    // No file can take its place, even when the tests run as root.
    std::filesystem::create_directories(path / "in the way");
    captureLines(std::cerr);
    EXPECT_FALSE(saveSettings(store, Settings{}));
    EXPECT_EQ(capturedLines(std::cerr),
              "The settings were not saved: could not write the settings file " + path.string() + ": Is a directory\n");
}

TEST_F(SettingsFile, ACopyThatDoesNotSaveWritesNoSettings) {
    // Any text in notSaving stops the store from writing, and the text is the reason to show. The
    // save must return false and leave no file, so that two running copies do not overwrite each
    // other's settings.
    store.notSaving = "Progress is not being saved: another copy of the game is using " + dir.path.string();
    EXPECT_FALSE(saveSettings(store, Settings{false, 25}));
    EXPECT_FALSE(std::filesystem::exists(dir.path / "saves" / "settings.txt"));
}
