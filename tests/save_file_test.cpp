// Save files: the twelve-line format as pure functions (records in, records out), then the
// file layer: paths, writing through a temporary file, and reading with its messages.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "storage/file_io.h"
#include "storage/save_file.h"
#include "rules/save_format.h"
#include "tests/harness.h"
#include "tests/file_helpers.h"
#include "tests/unprivileged.h"

using namespace std::string_literals;

namespace {

std::string saveWith(const std::string& counters, const std::string& skins) {
    return "PULPSLING_SAVE_1\n" + counters + skins;
}

// Nearly every field differs from its default, so a value lost on the way to the disk or back
// shows up in a comparison.
Progress everythingBought() {
    Progress p = counters(1234, 5, 6);
    // All three looks worn here are also marked as bought below. A look worn but not bought would
    // be taken off on loading, and the round trip would not give the same record.
    p.skins = Skins{YorlSkin::Witch, TomatoSkin::Pumpkin, HelperSkin::Robot, {}};
    for (const auto look : {lookIndex(YorlSkin::Witch), lookIndex(YorlSkin::Skeleton), lookIndex(TomatoSkin::Pumpkin),
                            lookIndex(HelperSkin::Robot)}) {
        // One array holds the flags of all looks, whichever character they belong to, and
        // lookIndex finds the place.
        p.skins.bought[look] = true;  // all but the dino
    }
    return p;
}

}  // namespace

// --- The format ---------------------------------------------------------------------------------

TEST(SaveFormat, FreshSaveIsHeaderAndElevenZeros) {
    // Twelve lines in all, and the last one ends in a line break too.
    EXPECT_EQ(formatSave(Progress{}), "PULPSLING_SAVE_1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
}

TEST(SaveFormat, NegativeCountersAreWrittenAsZeroAndFlagsAsOneOrZero) {
    Progress p = counters(-3, 2, 4);
    p.skins.bought[lookIndex(HelperSkin::Dino)] = true;
    p.skins.helper = HelperSkin::Dino;
    p.skins.bought[lookIndex(YorlSkin::Skeleton)] = true;
    EXPECT_EQ(formatSave(p), "PULPSLING_SAVE_1\n0\n2\n4\n1\n0\n1\n0\n0\n0\n0\n1\n");
}

TEST(SaveFormat, EachOfLinesFiveToTwelveHoldsItsOwnField) {
    // One field set at a time: a writer that swapped two lines would put the 1 elsewhere.
    struct Case {
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*set)(Skins&);
        int line;  // 1-based
        int value;
    };
    // Several cases wear a look that was not bought. The writer puts down what the record says;
    // taking such looks off is the work of parseSave.
    const Case cases[] = {
        {[](Skins& s) { s.bought[lookIndex(HelperSkin::Dino)] = true; }, 5, 1},
        {[](Skins& s) { s.bought[lookIndex(HelperSkin::Robot)] = true; }, 6, 1},
        {[](Skins& s) { s.helper = HelperSkin::Robot; }, 7, 2},
        {[](Skins& s) { s.bought[lookIndex(YorlSkin::Witch)] = true; }, 8, 1},
        {[](Skins& s) { s.bought[lookIndex(TomatoSkin::Pumpkin)] = true; }, 9, 1},
        {[](Skins& s) { s.yorl = YorlSkin::Skeleton; }, 10, 2},
        {[](Skins& s) { s.tomato = TomatoSkin::Pumpkin; }, 11, 1},
        {[](Skins& s) { s.bought[lookIndex(YorlSkin::Skeleton)] = true; }, 12, 1},
    };
    for (const Case& c : cases) {
        Progress p;
        c.set(p.skins);
        std::istringstream lines(formatSave(p));
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) {
            // Checks the other lines for 0 as well, so a value written twice is caught along with
            // one in the wrong place.
            EXPECT_EQ(line, n == 1 ? "PULPSLING_SAVE_1" : std::to_string(n == c.line ? c.value : 0))
                << "line " << n << " with line " << c.line << " set";
        }
    }
}

TEST(SaveFormat, WhatIsWrittenReadsBackAsTheSameRecord) {
    const Progress saved = everythingBought();
    const ParsedSave parsed = parseSave(formatSave(saved));
    EXPECT_EQ(parsed.verdict, SaveVerdict::Loaded);
    // Holds because the record is in range and its looks are bought, which leaves parseSave
    // nothing to repair.
    EXPECT_EQ(parsed.progress, saved);
}

TEST(SaveFormat, DamagedFilesAreRejectedWithAFreshRecord) {
    struct Case {
        std::string content;
        SaveVerdict verdict;
    };
    // The header is judged first and must match exactly, so one trailing space is enough to reject
    // it. Behind a good header, the three counters must all be there and be numbers that fit.
    const Case cases[] = {
        {"", SaveVerdict::NotRecognized},
        {"PULPSLING_SAVE_1 \n1\n2\n3\n", SaveVerdict::NotRecognized},
        {"PULPSLING_SAVE_2\n1\n2\n3\n", SaveVerdict::NotRecognized},
        {"hello\n", SaveVerdict::NotRecognized},
        {"PULPSLING_SAVE_1\n", SaveVerdict::Incomplete},
        {"PULPSLING_SAVE_1\n5\n1\n", SaveVerdict::Incomplete},
        {"PULPSLING_SAVE_1\nlots\n1\n1\n", SaveVerdict::Incomplete},
        {"PULPSLING_SAVE_1\n99999999999\n1\n1\n", SaveVerdict::Incomplete},  // does not fit 32 bits
    };
    for (const Case& c : cases) {
        const ParsedSave parsed = parseSave(c.content);
        EXPECT_EQ(parsed.verdict, c.verdict) << c.content;
        // Nothing that could be read before the damage leaks out: the file with just 5 and 1 after
        // its header gives zeros, not 5 points.
        EXPECT_EQ(parsed.progress, Progress{}) << c.content;
    }
}

TEST(SaveFormat, CountersAreClampedAndMissingSkinValuesReadAsZero) {
    // Points have a floor of 0, kids and upgrades a ceiling of 100. The look lines are absent
    // altogether and the file still counts as loaded.
    ParsedSave parsed = parseSave(saveWith("-5\n250\n101\n", ""));
    EXPECT_EQ(parsed.verdict, SaveVerdict::Loaded);
    EXPECT_EQ(parsed.progress, (counters(0, 100, 100)));

    // A value that is not a number stops the reading: it and every later value stay 0.
    parsed = parseSave(saveWith("1\n1\n1\n", "1\nx\n2\n1\n1\n2\n1\n1\n"));
    EXPECT_TRUE(parsed.progress.skins.bought[lookIndex(HelperSkin::Dino)]);
    EXPECT_FALSE(parsed.progress.skins.bought[lookIndex(HelperSkin::Robot)]);
    EXPECT_FALSE(parsed.progress.skins.bought[lookIndex(YorlSkin::Skeleton)]);
    EXPECT_EQ(parsed.progress.skins.helper, HelperSkin::Classic);
}

TEST(SaveFormat, SkinSelectionsAreMadeConsistentWithWhatWasBought) {
    // Lines 5..12: dino, robot, helperSkin, witch, pumpkin, yorlSkin, tomatoSkin, skeleton.
    struct Case {
        std::string skins;
        YorlSkin yorl;
        TomatoSkin tomato;
        HelperSkin helper;
    };
    using Y = YorlSkin;
    using T = TomatoSkin;
    using H = HelperSkin;
    const Case cases[] = {
        {"0\n0\n0\n0\n0\n2\n0\n0\n", Y::Classic, T::Classic, H::Classic},   // skeleton selected but not bought
        {"0\n0\n0\n0\n0\n7\n0\n1\n", Y::Skeleton, T::Classic, H::Classic},  // 7 clamps to skeleton, bought
        {"0\n0\n0\n1\n0\n1\n0\n0\n", Y::Witch, T::Classic, H::Classic},     // witch bought and selected
        {"0\n0\n0\n0\n0\n1\n0\n0\n", Y::Classic, T::Classic, H::Classic},   // witch not bought
        {"0\n0\n0\n0\n0\n-4\n0\n0\n", Y::Classic, T::Classic, H::Classic},  // negative clamps to classic
        {"0\n0\n0\n0\n0\n0\n1\n0\n", Y::Classic, T::Classic, H::Classic},   // pumpkin not bought
        {"0\n0\n0\n0\n1\n0\n5\n0\n", Y::Classic, T::Pumpkin, H::Classic},   // pumpkin bought, 5 clamps to 1
        {"1\n0\n1\n0\n0\n0\n0\n0\n", Y::Classic, T::Classic, H::Dino},      // dino
        {"1\n0\n2\n0\n0\n0\n0\n0\n", Y::Classic, T::Classic, H::Classic},   // robot selected, only dino bought
        {"0\n1\n9\n0\n0\n0\n0\n0\n", Y::Classic, T::Classic, H::Robot},     // 9 clamps to robot, bought
    };
    for (const Case& c : cases) {
        const Skins skins = parseSave(saveWith("1\n0\n0\n", c.skins)).progress.skins;
        EXPECT_EQ(skins.yorl, c.yorl) << c.skins;
        EXPECT_EQ(skins.tomato, c.tomato) << c.skins;
        EXPECT_EQ(skins.helper, c.helper) << c.skins;
        // Checks the rule itself as well as the expected values: no look is worn that was not
        // bought.
        EXPECT_TRUE(skinsAreConsistent(skins)) << c.skins;
    }
}

TEST(SaveFormat, AFlagOfFiveLoadsTrueAndIsWrittenBackAsOne) {
    const ParsedSave parsed = parseSave(saveWith("3\n0\n0\n", "5\n0\n0\n0\n0\n0\n0\n0\n"));
    EXPECT_TRUE(parsed.progress.skins.bought[lookIndex(HelperSkin::Dino)]);
    // Any flag other than 0 counts as set, and the record keeps just true or false, so the 5
    // cannot come back.
    EXPECT_EQ(formatSave(parsed.progress), "PULPSLING_SAVE_1\n3\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n");
}

TEST(SaveFormat, FilesWithWindowsLineEndsLoad) {
    const ParsedSave parsed = parseSave("PULPSLING_SAVE_1\r\n42\r\n2\r\n1\r\n1\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(parsed.verdict, SaveVerdict::Loaded);
    EXPECT_EQ(parsed.progress.points, 42);
    EXPECT_EQ(parsed.progress.helperCount, 2);
    EXPECT_EQ(parsed.progress.skins.helper, HelperSkin::Dino);
}

// --- The files ----------------------------------------------------------------------------------

class SaveFiles : public Screen {
protected:
    // What loadGame left in the record, and what it printed on each stream.
    struct Loaded {
        Progress progress;
        std::string out, err;
    };
    // Loads `content` as the active slot into a record that already holds other values.
    Loaded loadFrom(const std::string& content) {
        writeFile(getSavePath(game->saves), content);
        Loaded result;
        // Three different values, none of them a default, so a check can tell counters left alone
        // from counters that were reset or swapped.
        result.progress = counters(7, 8, 9);
        result.progress.skins.yorl = YorlSkin::Skeleton;  // left over: loading must reset it first
        result.progress.skins.bought[lookIndex(YorlSkin::Skeleton)] = true;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        // Goes through the real file and the active slot, so the tests see the messages as well as
        // the values, which parseSave alone would not show.
        loadGame(game->saves, result.progress);
        result.out = testing::internal::GetCapturedStdout();
        result.err = testing::internal::GetCapturedStderr();
        return result;
    }
};

TEST_F(SaveFiles, PathsOfTheSlots) {
    // Slot 1 has a name without a number; the other slots carry theirs.
    EXPECT_EQ(getSavePathForSlot(game->saves, 1), saveFolder / "saves" / "save.dat");
    EXPECT_EQ(getSavePathForSlot(game->saves, 2), saveFolder / "saves" / "save-slot-2.dat");
    EXPECT_EQ(getSavePathForSlot(game->saves, 9), saveFolder / "saves" / "save-slot-9.dat");
    // getSavePath follows activeSlot, so changing that field alone redirects the calls after it to
    // another file.
    game->saves.activeSlot = 4;
    EXPECT_EQ(getSavePath(game->saves), saveFolder / "saves" / "save-slot-4.dat");
    EXPECT_FALSE(std::filesystem::exists(saveFolder / "saves"));  // nothing touched on disk
}

TEST_F(SaveFiles, SaveThenLoadRestoresEverything) {
    EXPECT_TRUE(saveGame(game->saves, everythingBought()));
    // The file holds the formatted text and nothing more, so the tests of the format above also
    // speak for what is on the disk.
    EXPECT_EQ(readFile(getSavePath(game->saves)), formatSave(everythingBought()));
    EXPECT_FALSE(std::filesystem::exists(getSavePath(game->saves).string() + ".tmp"));
    Progress loaded;
    testing::internal::CaptureStdout();
    loadGame(game->saves, loaded);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Save loaded! Points: 1234, helpers: 5, speed upgrades: 6\n");
    EXPECT_EQ(loaded, everythingBought());
}

TEST_F(SaveFiles, MissingFileLeavesDefaultsSilently) {
    Progress progress;
    progress.skins.yorl = YorlSkin::Skeleton;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    loadGame(game->saves, progress);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The skeleton look set above is gone: a slot without a file still resets the looks, it just
    // prints nothing.
    EXPECT_EQ(progress, Progress{});
}

TEST_F(SaveFiles, DamagedFilesAreReportedAndLeaveTheCountersAsTheCallerSetThem) {
    const std::string notRecognised = "Save file format not recognized. Starting fresh.\n";
    const std::string incomplete = "Save file was incomplete. Starting fresh.\n";
    for (const auto& [content, err] : {std::pair{std::string("hello\n"), notRecognised},
                                       std::pair{std::string("PULPSLING_SAVE_1\n5\n1\n"), incomplete}}) {
        const Loaded loaded = loadFrom(content);
        EXPECT_EQ(loaded.err, err) << content;
        EXPECT_EQ(loaded.out, "") << content;
        // The expected record has default looks, so this one comparison checks both halves: the
        // counters stay as the caller had them, while the worn and bought skeleton is cleared.
        EXPECT_EQ(loaded.progress, (counters(7, 8, 9))) << "counters untouched, skins at defaults: " << content;
    }
    // Clamping is a repair and not a rejection: the usual line goes to standard output and the
    // list of repairs to standard error.
    const Loaded clamped = loadFrom(saveWith("-5\n250\n101\n", ""));
    EXPECT_EQ(clamped.out, "Save loaded! Points: 0, helpers: 100, speed upgrades: 100\n");
    EXPECT_EQ(clamped.err,
              "Save file loaded with repairs (points below 0 read as 0, kids above 100 read as 100, speed upgrades "
              "above 100 read as 100); the original is kept beside it before the next save.\n");
}

TEST_F(SaveFiles, FolderThatCannotBeCreatedIsReported) {
    // A plain file where the save folder should be: creating the folder fails for anyone.
    writeFile(saveFolder / "saves", "not a folder");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(saveGame(game->saves, counters(6, 0, 0)));
    const std::string err = testing::internal::GetCapturedStderr();
    // Checks only how the message begins, since the rest is the system's reason and may differ
    // from one system to another.
    EXPECT_EQ(err.rfind("Save failed: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(readFile(saveFolder / "saves"), "not a folder");
}

TEST_F(SaveFiles, AStaleTemporaryOfAnyKindIsLeftAloneAndBlocksNothing) {
    // Whatever lies at the old temporary name, from a crash or planted, is never opened,
    // followed or written: each save makes a new file of its own.
    const std::filesystem::path outside = saveFolder / "outside.txt";
    struct Case {
        const char* what;
        // Gets both paths, because two of the cases plant a link that points at or near the
        // outside file.
        void (*plant)(const std::filesystem::path& stale, const std::filesystem::path& outside);
    };
    const Case cases[] = {
        {"half a save from a crash", [](const auto& stale, const auto&) { writeFile(stale, "PULPSLING_SAVE_1\n1"); }},
        {"a folder", [](const auto& stale, const auto&) { std::filesystem::create_directories(stale); }},
        {"a link to a file outside the saves folder",
         [](const auto& stale, const auto& outside) { std::filesystem::create_symlink(outside, stale); }},
        {"a link to nowhere",
         [](const auto& stale, const auto& outside) {
             std::filesystem::create_symlink(outside.string() + ".missing", stale);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, so the count at the end is not thrown off by
        // files of the case before.
        std::filesystem::remove_all(saveFolder / "saves");
        writeFile(outside, "the player's own file");
        const std::filesystem::path path = getSavePath(game->saves);
        const std::filesystem::path stale = path.string() + ".tmp";
        // The folder has to be there before planting, since neither a link nor a file can be made
        // in a missing one.
        std::filesystem::create_directories(path.parent_path());
        c.plant(stale, outside);
        // symlink_status looks at the link itself. A version that follows links would report the
        // link to nowhere as not found.
        const auto staleStatus = std::filesystem::symlink_status(stale).type();
        testing::internal::CaptureStderr();
        EXPECT_TRUE(saveGame(game->saves, counters(11, 1, 0)));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // Had the planted link been used as the temporary and renamed into place, the save path
        // would now be a link.
        EXPECT_FALSE(std::filesystem::is_symlink(path)) << "the save is a file of its own";
        EXPECT_EQ(readFile(path), formatSave(counters(11, 1, 0)));
        EXPECT_EQ(readFile(outside), "the player's own file");
        // Opening the dangling link for writing would have created its target, so this file would
        // exist.
        EXPECT_FALSE(std::filesystem::exists(outside.string() + ".missing"));
        EXPECT_EQ(std::filesystem::symlink_status(stale).type(), staleStatus) << "left as it was";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 2)
            << "the save and the stale file, nothing else";
    }
}

TEST_F(SaveFiles, AWriteThatFailsKeepsThePreviousSaveAndLeavesNoTemporaryFile) {
    // A file size limit makes the disk refuse the write for anyone, as a full disk would. The
    // lines go to a pipe, which the limit does not touch.
    const std::filesystem::path path = getSavePath(game->saves);
    // The first save of a slot has no older file to fall back on, so it is tried as well; there
    // the folder has to end up empty.
    for (const bool earlierSave : {true, false}) {
        SCOPED_TRACE(earlierSave ? "over an earlier save" : "the first save");
        std::filesystem::remove_all(saveFolder / "saves");
        std::filesystem::create_directories(path.parent_path());
        // Open to everyone, so that the size limit stops the save and not the folder's
        // permissions.
        chmod(path.parent_path().c_str(), 0777);
        if (earlierSave) {
            saveGame(game->saves, counters(5, 0, 0));
        }
        int lines[2];
        ASSERT_EQ(pipe(lines), 0);
        const int status = runUnprivileged(saveFolder / "stderr.txt", [&] {
            dup2(lines[1], STDERR_FILENO);
            // By default this signal ends the process when a write passes the limit. Ignored, the
            // write returns an error, which the save code can report.
            std::signal(SIGXFSZ, SIG_IGN);
            const auto limitFiles = [](rlim_t bytes) {
                // Lowers just the soft limit. The hard one stays unlimited, so a process without
                // privileges may raise the soft limit again later.
                const rlimit limit{bytes, RLIM_INFINITY};
                setrlimit(RLIMIT_FSIZE, &limit);
            };
            // A save of single-digit values takes 39 bytes: 17 for the header line and 22 for the
            // eleven numbers. The limit of 20 cuts it off inside the numbers.
            limitFiles(20);
            // Two failures of a run, then another kind (a folder in the save's place), then the
            // first kind again.
            const bool first = saveGame(game->saves, counters(6, 0, 0));
            saveScoringGame(game->saves, counters(7, 0, 0));
            // This save's outcome is read from the slot's flag: behind means it failed, so the
            // flag is turned round to mean success like the other three.
            const bool second = !game->saves.activeSlotBehind;
            limitFiles(RLIM_INFINITY);
            const std::filesystem::path keep = path.parent_path() / "kept.dat";
            std::error_code ignored;
            // Sets the earlier save aside. On the first-save round there is nothing to move, and
            // that error is dropped.
            std::filesystem::rename(path, keep, ignored);
            // With the limit lifted the new file can be written in full, so this failure comes
            // from the folder standing where the save belongs.
            std::filesystem::create_directories(path / "in the way", ignored);
            const bool third = saveGame(game->saves, counters(8, 0, 0));
            std::filesystem::remove_all(path, ignored);
            // Brings the earlier save back, so the check after the run can compare it.
            std::filesystem::rename(keep, path, ignored);
            limitFiles(20);
            const bool fourth = saveGame(game->saves, counters(9, 0, 0));
            // Gives 1 as soon as any of the four claims success, so 0 means that all of them
            // reported failure.
            return first || second || third || fourth ? 1 : 0;
        });
        // The read loop ends when the last writing end of the pipe is closed. Left open here, this
        // one would keep the loop waiting for ever.
        close(lines[1]);
        std::string said;
        char buffer[512];
        for (ssize_t got; (got = read(lines[0], buffer, sizeof buffer)) > 0;) {
            said.append(buffer, static_cast<std::size_t>(got));
        }
        close(lines[0]);
        EXPECT_EQ(status, 0) << "every save reports that it failed";
        const std::string reason = "Could not write a new file beside " + path.string() + ": File too large\n";
        // The first failure prints its line and the reason. The second is of the same kind and
        // prints the line alone. The folder brings a new message, and after it the write failure
        // counts as a change again and gives its reason once more.
        EXPECT_EQ(said, "Could not finish writing save file.\n" + reason +
                            "Could not finish writing save file.\n"
                            "Save failed: Is a directory\n"
                            "Could not finish writing save file.\n" +
                            reason)
            << "the reason once a run, and again for each change of kind";
        if (earlierSave) {
            EXPECT_EQ(readFile(path), formatSave(counters(5, 0, 0)));
        }
        // Expects one file when there was an earlier save and none otherwise, so a half-written
        // temporary would show up here.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), earlierSave ? 1 : 0)
            << "no temporary file is left";
    }
}

TEST_F(SaveFiles, AFolderThatCannotBeOpenedToBeFlushedFailsTheSaveBeforeItIsInPlace) {
    // The player may write into the folder but not open it, and no lock holds it open: the
    // rename could not be made durable, so it is not made, and the save that stands is the old.
    saveGame(game->saves, counters(5, 0, 0));
    // Mode 0333 allows making and renaming files in the folder but not opening the folder for
    // reading, which the flush needs.
    chmod((saveFolder / "saves").c_str(), 0333);
    const std::filesystem::path err = saveFolder / "stderr.txt";
    // Run without privileges because permission bits do not hold back the superuser, for whom the
    // save would go through.
    const int status = runUnprivileged(err, [&] { return saveGame(game->saves, counters(6, 0, 0)) ? 0 : 1; });
    // The mode is put back before the checks, which have to list the folder.
    chmod((saveFolder / "saves").c_str(), 0755);
    EXPECT_EQ(status, 1) << "no success after a failed flush";
    EXPECT_EQ(readFile(err), "Save failed: could not flush the save folder: Permission denied\n");
    // The flush problem is found before the rename; otherwise the new 6 points would already stand
    // here beside a reported failure.
    EXPECT_EQ(readFile(getSavePath(game->saves)), formatSave(counters(5, 0, 0))) << "a failed save is not on the disk";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saveFolder / "saves"), {}), 1) << "no temporary left";
}

TEST_F(SaveFiles, ChainsOfLinksAreWrittenThroughUpToWhatTheSystemFollows) {
    // One length well inside the limit and one just past it, as Linux follows at most 40 links in
    // a path.
    for (const int links : {20, 41}) {
        SCOPED_TRACE(std::to_string(links) + " links");
        std::filesystem::remove_all(saveFolder / "saves");
        const std::filesystem::path folder = saveFolder / "saves";
        writeFile(folder / "real.dat", formatSave(counters(1, 0, 0)));
        std::filesystem::path next = "real.dat";
        // Built from the far end: each link points at the one made just before it. For 20 links
        // the loop makes 19, and the save path itself is the twentieth.
        for (int i = links - 1; i >= 1; --i) {
            const std::filesystem::path link = "link-" + std::to_string(i);
            std::filesystem::create_symlink(next, folder / link);
            next = link;
        }
        // The targets are bare names, which the system looks up in the folder that holds the link,
        // so the chain stays inside the saves folder.
        std::filesystem::create_symlink(next, getSavePath(game->saves));
        testing::internal::CaptureStderr();
        const bool saved = saveGame(game->saves, counters(2, 0, 0));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(std::filesystem::is_symlink(getSavePath(game->saves))) << "a link is never replaced by a file";
        if (links <= 40) {
            EXPECT_TRUE(saved);
            // The new points arrive in the file at the end of the chain, past all twenty links.
            EXPECT_EQ(readFile(folder / "real.dat"), formatSave(counters(2, 0, 0)));
        } else {
            EXPECT_FALSE(saved);
            EXPECT_EQ(err, "Save failed: Too many levels of symbolic links\n");
            // When the chain is too long the file at its end keeps its old points, and no new file
            // takes the link's place.
            EXPECT_EQ(readFile(folder / "real.dat"), formatSave(counters(1, 0, 0)));
        }
    }
}

// --- What a player must never lose ------------------------------------------------------------

TEST_F(SaveFiles, AFileTheGameCannotReadIsKeptBeforeTheFirstSaveOverIt) {
    // Kinds of file a player could bring along, most of them still holding readable values.
    const std::string damaged[] = {
        "PULPSLING_SAVE_1 \n500\n1\n1\n",
        "PULPSLING_SAVE_0\n500\n1\n1\n",
        "PULPSLING_SAVE_2\n500\n1\n1\n0\n0\n0\n0\n0\n0\n0\n0\n",
        "\xEF\xBB\xBFPULPSLING_SAVE_1\n500\n1\n1\n",
        "PULPSLING_SAVE_1\r500\r1\r1\r",
        "PULPSLING\0SAVE_1\n500\n1\n1\n"s,
        "\x89PNG\r\n\x1a\n\x00\x01",
        "PULPSLING_SAVE_1\n99999999999\n1\n1\n",
        "PULPSLING_SAVE_1\n500x\n1\n1\n",
        "PULPSLING_SAVE_1\n500.5\n1\n1\n",
        "PULPSLING_SAVE_1\n500\n",
    };
    const std::filesystem::path path = getSavePath(game->saves);
    // Runs on through all the cases, since kept files stay in the folder and the next one takes
    // the next free number.
    int kept = 0;
    for (const std::string& bytes : damaged) {
        writeFile(path, bytes);
        Progress progress;
        testing::internal::CaptureStderr();
        // The load has to come first: it is what finds the file unreadable, and the save after it
        // then knows to keep the old bytes.
        loadGame(game->saves, progress);
        EXPECT_TRUE(saveGame(game->saves, counters(3, 0, 0)));
        const std::string err = testing::internal::GetCapturedStderr();
        ++kept;
        const std::filesystem::path keptAs = path.string() + ".rejected-" + std::to_string(kept);
        // Looks for both messages in one piece, so the line about keeping must follow straight on
        // the load's complaint. The complaint's beginning differs with the kind of damage.
        EXPECT_NE(err.find("Starting fresh.\nKept the save file that could not be read as " + keptAs.string() + "\n"),
                  std::string::npos)
            << err;
        EXPECT_EQ(readFile(keptAs), bytes) << "kept byte for byte";
        EXPECT_EQ(readFile(path), formatSave(counters(3, 0, 0)));
        EXPECT_TRUE(saveGame(game->saves, counters(4, 0, 0)));
        // The second save replaces a file the game wrote itself, so a further kept copy would just
        // pile up.
        EXPECT_FALSE(std::filesystem::exists(path.string() + ".rejected-" + std::to_string(kept + 1)))
            << "only the file that was read is kept, once";
    }
}

TEST_F(SaveFiles, AFileThatLoadsOnlyWithRepairsIsKeptBeforeTheFirstSaveOverIt) {
    struct Case {
        std::string bytes;
        // The text expected inside the brackets of the message, or null when the file loads with
        // nothing to repair.
        const char* repairs;
    };
    const Case cases[] = {
        {saveWith("10\n1\n0\n", "1\n1\nx\n1\n1\n1\n1\n1\n"), "an unreadable look line and the ones after it read as 0"},
        {saveWith("-10\n1\n0\n", ""), "points below 0 read as 0"},
        {saveWith("10\n-1\n0\n", ""), "kids below 0 read as 0"},
        {saveWith("10\n150\n0\n", ""), "kids above 100 read as 100"},
        {saveWith("10\n1\n0\n", "0\n0\n0\n0\n0\n1\n0\n0\n"), "a look worn but not bought taken off"},
        // A newer version's thirteenth line would be lost by this one's next save.
        {saveWith("10\n1\n0\n", "0\n0\n0\n0\n0\n0\n0\n0\n5\n"),
         "lines after the twelfth, which this version does not know, left out"},
        {saveWith("10\n1\n0\n", "0\n0\n0\n0\n0\n0\n0\n0\nwhatever follows\n"),
         "lines after the twelfth, which this version does not know, left out"},
        {saveWith("10\n1\n0\n", "0\n0\n0\n0\n0\n0\n0\n0\n\n\r\n"), nullptr},  // blank lines hold nothing
        {saveWith("10\n1\n0\n", "7\n0\n0\n"), nullptr},  // an older, shorter file; a flag of 7 is set
    };
    const std::filesystem::path path = getSavePath(game->saves);
    int kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        writeFile(path, c.bytes);
        Progress progress;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        loadGame(game->saves, progress);
        // The load's messages are collected apart from the save's, because the repairs belong to
        // the first and the kept file's name to the second.
        const std::string loadErr = testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        testing::internal::CaptureStderr();
        // Saves the loaded record itself, as play would. Without the kept copy, what the repair
        // changed or left out would be gone after this call.
        EXPECT_TRUE(saveGame(game->saves, progress));
        const std::string saveErr = testing::internal::GetCapturedStderr();
        if (c.repairs == nullptr) {
            EXPECT_EQ(loadErr + saveErr, "") << "nothing was lost, so nothing is kept";
            // Skips the count too: no file was kept, so the next one that is kept still gets the
            // number after the last.
            continue;
        }
        ++kept;
        const std::string keptAs = path.string() + ".rejected-" + std::to_string(kept);
        EXPECT_EQ(loadErr, "Save file loaded with repairs ("s + c.repairs +
                               "); the original is kept beside it before the next save.\n");
        EXPECT_EQ(saveErr, "Kept the original save file as " + keptAs + "\n");
        // Compares with the original bytes and not with the repaired record, so the value that was
        // changed can still be found in the copy.
        EXPECT_EQ(readFile(keptAs), c.bytes) << "kept byte for byte";
        EXPECT_EQ(readFile(path), formatSave(progress));
    }
}

TEST_F(SaveFiles, AFileThePlayerCannotReadIsReportedAndKept) {
    const std::filesystem::path path = getSavePath(game->saves);
    writeFile(path, formatSave(counters(900, 2, 1)));
    // No one has permission to read the file, so keeping it has to work without opening it.
    chmod(path.c_str(), 0000);
    // Moving a file aside takes rights on the folder, not on the file, and these are granted here.
    chmod(path.parent_path().c_str(), 0777);
    const std::filesystem::path err = saveFolder / "stderr.txt";
    const int status = runUnprivileged(err, [&] {
        Progress progress;
        loadGame(game->saves, progress);
        return saveGame(game->saves, counters(1, 0, 0)) ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    // The reason is named, so the player can tell a file closed to them from a damaged one, and
    // both messages come in the order of the calls.
    EXPECT_EQ(readFile(err),
              "Save file could not be read (Permission denied). Starting fresh.\n"
              "Kept the save file that could not be read as " +
                  path.string() + ".rejected-1\n");
    // The 900 points are still in the kept file, although the game could not see them.
    EXPECT_EQ(readFile(path.string() + ".rejected-1"), formatSave(counters(900, 2, 1)));
}

TEST_F(SaveFiles, AReadOnlyFolderKeepsThePreviousSaveAndSaysSo) {
    saveGame(game->saves, counters(5, 0, 0));
    const std::string before = readFile(getSavePath(game->saves));
    // Mode 0555 allows listing and reading but no new files, so the save fails at its very first
    // step, making the temporary.
    chmod((saveFolder / "saves").c_str(), 0555);
    const std::filesystem::path err = saveFolder / "stderr.txt";
    const int status = runUnprivileged(err, [&] { return saveGame(game->saves, counters(6, 0, 0)) ? 0 : 1; });
    chmod((saveFolder / "saves").c_str(), 0755);
    EXPECT_EQ(status, 1) << "the save reports that it failed";
    // Two lines: what went wrong for the player, then the path and the system's reason.
    EXPECT_EQ(readFile(err), "Could not open save file for writing.\nCould not make a new file beside " +
                                 getSavePath(game->saves).string() + ": Permission denied\n");
    EXPECT_EQ(readFile(getSavePath(game->saves)), before);
}

TEST_F(SaveFiles, ALinkAtTheSavePathIsWrittenThrough) {
    const std::filesystem::path elsewhere = saveFolder / "cloud" / "pulpsling.dat";
    writeFile(elsewhere, formatSave(counters(40, 1, 0)));
    std::filesystem::create_directories(saveFolder / "saves");
    // The relative target is resolved from the saves folder, so it leads one level up and into the
    // cloud folder.
    std::filesystem::create_symlink("../cloud/pulpsling.dat", getSavePath(game->saves));
    Progress progress;
    testing::internal::CaptureStdout();
    loadGame(game->saves, progress);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(progress.points, 40);
    EXPECT_TRUE(saveGame(game->saves, counters(41, 1, 0)));
    EXPECT_TRUE(std::filesystem::is_symlink(getSavePath(game->saves))) << "the link stays a link";
    // Had the new file been renamed over the link itself, this one would still hold 40 points and
    // the two places would drift apart.
    EXPECT_EQ(readFile(elsewhere), formatSave(counters(41, 1, 0)));
    EXPECT_FALSE(std::filesystem::exists(elsewhere.string() + ".tmp"));
}

TEST_F(SaveFiles, AFifoAtTheSavePathIsNeverOpenedAndIsKept) {
    std::filesystem::create_directories(saveFolder / "saves");
    const std::filesystem::path path = getSavePath(game->saves);
    // Opening a FIFO for reading waits until someone writes to it, so the game has to look at the
    // kind of file before it opens it.
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    Progress progress;
    testing::internal::CaptureStderr();
    loadGame(game->saves, progress);  // would block for ever if it opened the FIFO to read
    EXPECT_TRUE(saveGame(game->saves, counters(2, 0, 0)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Save file could not be read (not a regular file). Starting fresh.\n"
              "Kept the save file that could not be read as " +
                  path.string() + ".rejected-1\n");
    // The FIFO itself was moved aside. A copy would have meant reading it.
    EXPECT_TRUE(std::filesystem::is_fifo(path.string() + ".rejected-1"));
    EXPECT_EQ(readFile(path), formatSave(counters(2, 0, 0)));
}

TEST_F(SaveFiles, ScoringSavesAreOnTheDiskWhenTheCallReturns) {
    for (int points = 1; points <= 50; ++points) {
        saveScoringGame(game->saves, counters(points, 0, 0));
        // Read back straight after each call, so a save that was merely queued or put off to a
        // later frame would fail here.
        ASSERT_EQ(readFile(getSavePath(game->saves)), formatSave(counters(points, 0, 0))) << "after point " << points;
    }
    EXPECT_TRUE(activeSlotUpToDate(game->saves));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(getSavePath(game->saves).parent_path()), {}), 1)
        << "no temporary file is left";

    // One that fails leaves the slot behind until a save reaches the disk again.
    std::filesystem::remove(getSavePath(game->saves));
    // A folder that is not empty stands in the save's place, so the new file cannot be renamed
    // over it.
    std::filesystem::create_directories(getSavePath(game->saves) / "in the way");
    testing::internal::CaptureStderr();
    saveScoringGame(game->saves, counters(51, 0, 0));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Save failed: Is a directory\n");
    // saveScoringGame leaves its failure in the slot's state, and this is where other code can see
    // that the points on the disk are old.
    EXPECT_FALSE(activeSlotUpToDate(game->saves));
    std::filesystem::remove_all(getSavePath(game->saves));
    EXPECT_TRUE(saveGame(game->saves, counters(51, 0, 0)));
    // A single save that gets through clears the state again, with no count of earlier failures
    // left over.
    EXPECT_TRUE(activeSlotUpToDate(game->saves));
}

TEST_F(SaveFiles, AFailedRenameLeavesNoTemporaryFile) {
    // A folder with something in it at the save path: the temporary is made and written, and the
    // rename over the folder fails.
    const std::filesystem::path path = getSavePath(game->saves);
    std::filesystem::create_directories(path / "in the way");
    // The clean-up after a failed rename has to work with and without flushing.
    for (const Flush flush : {Flush::Yes, Flush::No}) {
        testing::internal::CaptureStderr();
        const FileWrite write = replaceFile(nullptr, path, formatSave(counters(3, 0, 0)), flush);
        // The result names the step that failed, so a caller can pick its message by the step and
        // add the system's reason from the other field.
        EXPECT_EQ(write.failedAt, WriteStep::Rename);
        EXPECT_EQ(write.why, "Is a directory");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the caller says it, in its own words";
        // The temporary would lie beside the folder and make this 2.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1)
            << "only the folder that was in the way";
        EXPECT_TRUE(std::filesystem::exists(path / "in the way"));
    }
}
