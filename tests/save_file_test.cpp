// Save files on disk: the slots' paths, writing through a temporary file, and reading with its
// messages (the format itself is tests/save_format_test.cpp's).
#include <gtest/gtest.h>

#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "storage/file_io.h"
#include "storage/save_file.h"
#include "rules/save_format.h"
#include "tests/captured_stream.h"
#include "tests/file_helpers.h"
#include "tests/save_records.h"
#include "tests/storage_fixture.h"
#include "tests/unprivileged.h"

using namespace std::string_literals;


// Runs the save functions against real files in the fixture's folder and checks three things: the
// bytes left on disk, the result returned, and the lines sent to cout and cerr. A typical test
// plants something at the path getSavePath gives for the active slot, calls loadGame, saveGame or
// both, and compares the file with formatSave's text. Order matters between the two calls: a load
// that rejects or repairs a file makes the next save through the same `saves` set that original
// aside first. Tests that depend on permissions or limits do their saving inside runUnprivileged
// and hand the outcome back as a status.
class SaveFiles : public Storage {
protected:
    // What one load produced: the record after loading, and the text each stream received
    // meanwhile, so a test can check that a message went to the right stream.
    struct Loaded {
        Progress progress;
        std::string out, err;
    };
    // Loads `content` as the active slot into a record that already holds other values.
    Loaded loadFrom(const std::string& content) {
        writeFile(getSavePath(saves), content);
        Loaded result;
        // Three different nonzero counters, so that a load which leaves them alone can be told
        // from one that zeroes or swaps them.
        result.progress = counters(7, 8, 9);
        result.progress.skins.yorl = YorlSkin::Skeleton;  // left over: loading must reset it first
        // The bought flag is set as well as the worn look, so a reset that cleared just one of the
        // two would still fail the comparison.
        result.progress.skins.bought[lookIndex(YorlSkin::Skeleton)] = true;
        captureLines(std::cout);
        captureLines(std::cerr);
        loadGame(saves, result.progress);
        result.out = capturedLines(std::cout);
        result.err = capturedLines(std::cerr);
        return result;
    }
};

TEST_F(SaveFiles, PathsOfTheSlots) {
    EXPECT_EQ(getSavePathForSlot(saves, 1), saveFolder / "saves" / "save.dat");
    EXPECT_EQ(getSavePathForSlot(saves, 2), saveFolder / "saves" / "save-slot-2.dat");
    EXPECT_EQ(getSavePathForSlot(saves, 9), saveFolder / "saves" / "save-slot-9.dat");
    // The path is worked out from activeSlot at the time of the call, so changing the slot is
    // enough to move later loads and saves.
    saves.activeSlot = 4;
    EXPECT_EQ(getSavePath(saves), saveFolder / "saves" / "save-slot-4.dat");
    EXPECT_FALSE(std::filesystem::exists(saveFolder / "saves"));  // nothing touched on disk
}

TEST_F(SaveFiles, SaveThenLoadRestoresEverything) {
    EXPECT_TRUE(saveGame(saves, everythingBought()));
    EXPECT_EQ(readFile(getSavePath(saves)), formatSave(everythingBought()));
    // The plain name plus .tmp must not be left behind by a save that succeeded.
    EXPECT_FALSE(std::filesystem::exists(getSavePath(saves).string() + ".tmp"));
    Progress loaded;
    captureLines(std::cout);
    loadGame(saves, loaded);
    EXPECT_EQ(capturedLines(std::cout), "Save loaded! Points: 1234, helpers: 5, speed upgrades: 6\n");
    EXPECT_EQ(loaded, everythingBought());
}

// Having no file is the normal state of an unused slot, so neither stream gets a line. The look
// set beforehand must still be cleared, or one slot's look would show up in another.
TEST_F(SaveFiles, MissingFileLeavesDefaultsSilently) {
    Progress progress;
    progress.skins.yorl = YorlSkin::Skeleton;
    captureLines(std::cout);
    captureLines(std::cerr);
    loadGame(saves, progress);
    EXPECT_EQ(capturedLines(std::cout), "");
    EXPECT_EQ(capturedLines(std::cerr), "");
    EXPECT_EQ(progress, Progress{});
}

TEST_F(SaveFiles, DamagedFilesAreReportedAndLeaveTheCountersAsTheCallerSetThem) {
    const std::string notRecognised = "Save file format not recognized. Starting fresh.\n";
    const std::string incomplete = "Save file was incomplete. Starting fresh.\n";
    // The first text fails at the header. The second has a good header but two of the three
    // counters a save must hold, so it counts as incomplete.
    for (const auto& [content, err] : {std::pair{std::string("hello\n"), notRecognised},
                                       std::pair{std::string("PULPSLING_SAVE_1\n5\n1\n"), incomplete}}) {
        const Loaded loaded = loadFrom(content);
        EXPECT_EQ(loaded.err, err) << content;
        EXPECT_EQ(loaded.out, "") << content;
        // parseSave hands back a fresh record for these texts, yet the caller's 7, 8 and 9 stay:
        // loadGame must not copy the counters of a rejected file.
        EXPECT_EQ(loaded.progress, (counters(7, 8, 9))) << "counters untouched, skins at defaults: " << content;
    }
    // -5 becomes 0, while 250 and 101 both become 100. The 101 sits just past the limit, so it
    // catches a bound that is off by one.
    const Loaded clamped = loadFrom(saveWith("-5\n250\n101\n", ""));
    EXPECT_EQ(clamped.out, "Save loaded! Points: 0, helpers: 100, speed upgrades: 100\n");
    // A repaired file still counts as loaded, so both streams get a line. The repairs are listed
    // in the order of the file's lines, joined by commas.
    EXPECT_EQ(clamped.err,
              "Save file loaded with repairs (points below 0 read as 0, kids above 100 read as 100, speed upgrades "
              "above 100 read as 100); the original is kept beside it before the next save.\n");
}

TEST_F(SaveFiles, FolderThatCannotBeCreatedIsReported) {
    // A plain file where the save folder should be: creating the folder fails for anyone.
    writeFile(saveFolder / "saves", "not a folder");
    captureLines(std::cerr);
    EXPECT_FALSE(saveGame(saves, counters(6, 0, 0)));
    const std::string err = capturedLines(std::cerr);
    // rfind with position 0 matches at the start of the text alone, so this is a prefix check.
    // What follows the prefix is left open.
    EXPECT_EQ(err.rfind("Save failed: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // The save must not clear the obstacle away to make room for its folder, since that file could
    // belong to the player.
    EXPECT_EQ(readFile(saveFolder / "saves"), "not a folder");
}

TEST_F(SaveFiles, AStaleTemporaryOfAnyKindIsLeftAloneAndBlocksNothing) {
    // Whatever lies at the old temporary name, from a crash or planted, is never opened,
    // followed or written: each save makes a new file of its own.
    const std::filesystem::path outside = saveFolder / "outside.txt";
    struct Case {
        const char* what;
        // Builds the stale entry. The second argument is the file outside the saves folder, which
        // just the link cases use.
        void (*plant)(const std::filesystem::path& stale, const std::filesystem::path& outside);
    };
    const Case cases[] = {
        {"half a save from a crash", [](const auto& stale, const auto&) { writeFile(stale, "PULPSLING_SAVE_1\n1"); }},
        {"a folder", [](const auto& stale, const auto&) { std::filesystem::create_directories(stale); }},
        {"a link to a file outside the saves folder",
         [](const auto& stale, const auto& outside) { std::filesystem::create_symlink(outside, stale); }},
        {"a link to nowhere",
         [](const auto& stale, const auto& outside) {
             // The target does not exist, so a save that opened the stale name for creating would
             // follow the link and make a file there.
             std::filesystem::create_symlink(outside.string() + ".missing", stale);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from no folder at all; otherwise the previous case's stale entry would
        // block planting the next and upset the count of entries.
        std::filesystem::remove_all(saveFolder / "saves");
        writeFile(outside, "the player's own file");
        const std::filesystem::path path = getSavePath(saves);
        const std::filesystem::path stale = path.string() + ".tmp";
        std::filesystem::create_directories(path.parent_path());
        c.plant(stale, outside);
        // symlink_status describes the link itself, where status would follow it to its target and
        // could not show that the link was replaced by a file.
        const auto staleStatus = std::filesystem::symlink_status(stale).type();
        captureLines(std::cerr);
        EXPECT_TRUE(saveGame(saves, counters(11, 1, 0)));
        EXPECT_EQ(capturedLines(std::cerr), "");
        // Had the stale link been used as the temporary file and renamed into place, the save path
        // itself would now be a link.
        EXPECT_FALSE(std::filesystem::is_symlink(path)) << "the save is a file of its own";
        EXPECT_EQ(readFile(path), formatSave(counters(11, 1, 0)));
        EXPECT_EQ(readFile(outside), "the player's own file");
        EXPECT_FALSE(std::filesystem::exists(outside.string() + ".missing"));
        EXPECT_EQ(std::filesystem::symlink_status(stale).type(), staleStatus) << "left as it was";
        // A default-made directory_iterator is the end, so distance counts the folder's entries. A
        // third one would be a temporary file left behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 2)
            << "the save and the stale file, nothing else";
    }
}

TEST_F(SaveFiles, AWriteThatFailsKeepsThePreviousSaveAndLeavesNoTemporaryFile) {
    // A file size limit makes the disk refuse the write for anyone, as a full disk would. The
    // lines go to a pipe, which the limit does not touch.
    const std::filesystem::path path = getSavePath(saves);
    // With no earlier save there is nothing to preserve, and the folder must end up empty, not
    // holding a short first save.
    for (const bool earlierSave : {true, false}) {
        SCOPED_TRACE(earlierSave ? "over an earlier save" : "the first save");
        std::filesystem::remove_all(saveFolder / "saves");
        std::filesystem::create_directories(path.parent_path());
        // The run below has fewer rights than the one that made this folder, so the folder is
        // opened to everyone. Otherwise the saves would fail on permissions before reaching the
        // size limit.
        chmod(path.parent_path().c_str(), 0777);
        if (earlierSave) {
            saveGame(saves, counters(5, 0, 0));
        }
        int lines[2];
        ASSERT_EQ(pipe(lines), 0);
        const int status = runUnprivileged(saveFolder / "stderr.txt", [&] {
            // The lines must bypass stderr.txt: it is a regular file, so the size limit would cut
            // the messages off too.
            dup2(lines[1], STDERR_FILENO);
            // By default this signal ends the process when a write passes the limit. Ignored, it
            // lets the write fail with "File too large", which the save can then report.
            std::signal(SIGXFSZ, SIG_IGN);
            const auto limitFiles = [](rlim_t bytes) {
                // Lowering just the soft limit leaves room to raise it again further down without
                // special rights.
                const rlimit limit{bytes, RLIM_INFINITY};
                setrlimit(RLIMIT_FSIZE, &limit);
            };
            // The header line takes 17 bytes and a save with one-digit values 39, so a limit of 20
            // stops the write partway, with a temporary file already begun.
            limitFiles(20);
            // Two failures of a run, then another kind (a folder in the save's place), then the
            // first kind again.
            const bool first = saveGame(saves, counters(6, 0, 0));
            saveScoringGame(saves, counters(7, 0, 0));
            // The outcome of a scoring save is read from the flag it leaves in `saves`. Like the
            // other three results, true here would mean that the save wrongly succeeded.
            const bool second = !saves.activeSlotBehind;
            limitFiles(RLIM_INFINITY);
            const std::filesystem::path keep = path.parent_path() / "kept.dat";
            std::error_code ignored;
            // Moves the earlier save out of the way so a folder can take its place. In the pass
            // without one this rename fails, which is why the error is ignored.
            std::filesystem::rename(path, keep, ignored);
            std::filesystem::create_directories(path / "in the way", ignored);
            // With the limit lifted the temporary file is written in full, and the failure moves
            // to the rename over the folder.
            const bool third = saveGame(saves, counters(8, 0, 0));
            std::filesystem::remove_all(path, ignored);
            // Puts the earlier save back under its own name, so the check after the run looks at
            // the file that the first failures were meant to spare.
            std::filesystem::rename(keep, path, ignored);
            limitFiles(20);
            const bool fourth = saveGame(saves, counters(9, 0, 0));
            return first || second || third || fourth ? 1 : 0;
        });
        // read reports the end of a pipe once no write end is open, so without this close the loop
        // below would wait for ever.
        close(lines[1]);
        std::string said;
        char buffer[512];
        for (ssize_t got; (got = read(lines[0], buffer, sizeof buffer)) > 0;) {
            said.append(buffer, static_cast<std::size_t>(got));
        }
        close(lines[0]);
        EXPECT_EQ(status, 0) << "every save reports that it failed";
        const std::string reason = "Could not write a new file beside " + path.string() + ": File too large\n";
        // The first save gives its general line and the reason. The second fails the same way and
        // gives the general line alone. The folder brings a different message, and after it the
        // fourth save states the full reason again.
        EXPECT_EQ(said, "Could not finish writing save file.\n" + reason +
                            "Could not finish writing save file.\n"
                            "Save failed: Is a directory\n"
                            "Could not finish writing save file.\n" +
                            reason)
            << "the reason once a run, and again for each change of kind";
        if (earlierSave) {
            EXPECT_EQ(readFile(path), formatSave(counters(5, 0, 0)));
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), earlierSave ? 1 : 0)
            << "no temporary file is left";
    }
}

TEST_F(SaveFiles, AFolderThatCannotBeOpenedToBeFlushedFailsTheSaveBeforeItIsInPlace) {
    // The player may write into the folder but not open it, and no lock holds it open: the
    // rename could not be made durable, so it is not made, and the save that stands is the old.
    saveGame(saves, counters(5, 0, 0));
    // Mode 0333 grants writing and searching but not reading: files can be created and renamed in
    // the folder, while opening the folder itself is refused.
    chmod((saveFolder / "saves").c_str(), 0333);
    const std::filesystem::path err = saveFolder / "stderr.txt";
    // The result is turned round into an exit status, so 1 means that saveGame returned false.
    const int status = runUnprivileged(err, [&] { return saveGame(saves, counters(6, 0, 0)) ? 0 : 1; });
    // The folder must be readable again before its entries can be counted below.
    chmod((saveFolder / "saves").c_str(), 0755);
    EXPECT_EQ(status, 1) << "no success after a failed flush";
    EXPECT_EQ(readFile(err), "Save failed: could not flush the save folder: Permission denied\n");
    EXPECT_EQ(readFile(getSavePath(saves)), formatSave(counters(5, 0, 0))) << "a failed save is not on the disk";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saveFolder / "saves"), {}), 1) << "no temporary left";
}

TEST_F(SaveFiles, ChainsOfLinksAreWrittenThroughUpToWhatTheSystemFollows) {
    // Linux follows at most 40 links in one lookup, so 20 is well within reach and 41 is the first
    // count it refuses.
    for (const int links : {20, 41}) {
        SCOPED_TRACE(std::to_string(links) + " links");
        std::filesystem::remove_all(saveFolder / "saves");
        const std::filesystem::path folder = saveFolder / "saves";
        writeFile(folder / "real.dat", formatSave(counters(1, 0, 0)));
        std::filesystem::path next = "real.dat";
        // Builds the chain from its far end. For 20 links the loop makes link-19, pointing to
        // real.dat, down to link-1, and the save path itself is the twentieth.
        for (int i = links - 1; i >= 1; --i) {
            const std::filesystem::path link = "link-" + std::to_string(i);
            // The target is a bare name, which the system resolves from the folder holding the
            // link, so the whole chain stays inside the saves folder.
            std::filesystem::create_symlink(next, folder / link);
            next = link;
        }
        std::filesystem::create_symlink(next, getSavePath(saves));
        captureLines(std::cerr);
        const bool saved = saveGame(saves, counters(2, 0, 0));
        const std::string err = capturedLines(std::cerr);
        EXPECT_TRUE(std::filesystem::is_symlink(getSavePath(saves))) << "a link is never replaced by a file";
        if (links <= 40) {
            EXPECT_TRUE(saved);
            EXPECT_EQ(readFile(folder / "real.dat"), formatSave(counters(2, 0, 0)));
        } else {
            EXPECT_FALSE(saved);
            EXPECT_EQ(err, "Save failed: Too many levels of symbolic links\n");
            // The chain was too long to follow, so the file at its end must still hold the earlier
            // record with 1 point.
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
    const std::filesystem::path path = getSavePath(saves);
    // Copies from earlier rounds stay in the folder, so the number in the expected name grows by
    // one with each damaged file.
    int kept = 0;
    for (const std::string& bytes : damaged) {
        writeFile(path, bytes);
        Progress progress;
        captureLines(std::cerr);
        loadGame(saves, progress);
        EXPECT_TRUE(saveGame(saves, counters(3, 0, 0)));
        const std::string err = capturedLines(std::cerr);
        ++kept;
        const std::filesystem::path keptAs = path.string() + ".rejected-" + std::to_string(kept);
        // A search, not an equality check, because the words before "Starting fresh." depend on
        // the damage: not recognized or incomplete.
        EXPECT_NE(err.find("Starting fresh.\nKept the save file that could not be read as " + keptAs.string() + "\n"),
                  std::string::npos)
            << err;
        EXPECT_EQ(readFile(keptAs), bytes) << "kept byte for byte";
        EXPECT_EQ(readFile(path), formatSave(counters(3, 0, 0)));
        // By now the path holds the game's own save. Setting that aside as well would add a copy
        // at every save.
        EXPECT_TRUE(saveGame(saves, counters(4, 0, 0)));
        EXPECT_FALSE(std::filesystem::exists(path.string() + ".rejected-" + std::to_string(kept + 1)))
            << "only the file that was read is kept, once";
    }
}

TEST_F(SaveFiles, AFileThatLoadsOnlyWithRepairsIsKeptBeforeTheFirstSaveOverIt) {
    struct Case {
        std::string bytes;
        // The text expected inside the message's brackets, or null for a file that loads without
        // loss and so must not be kept.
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
    const std::filesystem::path path = getSavePath(saves);
    int kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        writeFile(path, c.bytes);
        Progress progress;
        captureLines(std::cout);
        captureLines(std::cerr);
        loadGame(saves, progress);
        const std::string loadErr = capturedLines(std::cerr);
        // Collects the "Save loaded!" line and drops it, since this test judges what goes to cerr.
        capturedLines(std::cout);
        captureLines(std::cerr);
        // Saves the record just loaded, so the new file holds the repaired values while the kept
        // copy holds the original bytes.
        EXPECT_TRUE(saveGame(saves, progress));
        const std::string saveErr = capturedLines(std::cerr);
        if (c.repairs == nullptr) {
            EXPECT_EQ(loadErr + saveErr, "") << "nothing was lost, so nothing is kept";
            // Skips the increment below: a file that needed no repair uses up no number, and the
            // next kept copy follows on from the last.
            continue;
        }
        ++kept;
        const std::string keptAs = path.string() + ".rejected-" + std::to_string(kept);
        EXPECT_EQ(loadErr, "Save file loaded with repairs ("s + c.repairs +
                               "); the original is kept beside it before the next save.\n");
        EXPECT_EQ(saveErr, "Kept the original save file as " + keptAs + "\n");
        EXPECT_EQ(readFile(keptAs), c.bytes) << "kept byte for byte";
        EXPECT_EQ(readFile(path), formatSave(progress));
    }
}

TEST_F(SaveFiles, AFileThePlayerCannotReadIsReportedAndKept) {
    const std::filesystem::path path = getSavePath(saves);
    writeFile(path, formatSave(counters(900, 2, 1)));
    // The file cannot be opened, but renaming it needs rights on its folder and not on the file,
    // so it can still be set aside.
    chmod(path.c_str(), 0000);
    chmod(path.parent_path().c_str(), 0777);
    const std::filesystem::path err = saveFolder / "stderr.txt";
    // Load and save share one run, because the save has to know what the load found.
    const int status = runUnprivileged(err, [&] {
        Progress progress;
        loadGame(saves, progress);
        return saveGame(saves, counters(1, 0, 0)) ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(err),
              "Save file could not be read (Permission denied). Starting fresh.\n"
              "Kept the save file that could not be read as " +
                  path.string() + ".rejected-1\n");
    EXPECT_EQ(readFile(path.string() + ".rejected-1"), formatSave(counters(900, 2, 1)));
}

TEST_F(SaveFiles, AReadOnlyFolderKeepsThePreviousSaveAndSaysSo) {
    saveGame(saves, counters(5, 0, 0));
    const std::string before = readFile(getSavePath(saves));
    // Mode 0555 allows reading and searching but no new entries, so the save fails at its first
    // step, making a new file.
    chmod((saveFolder / "saves").c_str(), 0555);
    const std::filesystem::path err = saveFolder / "stderr.txt";
    const int status = runUnprivileged(err, [&] { return saveGame(saves, counters(6, 0, 0)) ? 0 : 1; });
    chmod((saveFolder / "saves").c_str(), 0755);
    EXPECT_EQ(status, 1) << "the save reports that it failed";
    EXPECT_EQ(readFile(err), "Could not open save file for writing.\nCould not make a new file beside " +
                                 getSavePath(saves).string() + ": Permission denied\n");
    EXPECT_EQ(readFile(getSavePath(saves)), before);
}

TEST_F(SaveFiles, ALinkAtTheSavePathIsWrittenThrough) {
    const std::filesystem::path elsewhere = saveFolder / "cloud" / "pulpsling.dat";
    writeFile(elsewhere, formatSave(counters(40, 1, 0)));
    std::filesystem::create_directories(saveFolder / "saves");
    // The relative target is resolved from the saves folder, where the link sits, and so leads to
    // the cloud folder beside it.
    std::filesystem::create_symlink("../cloud/pulpsling.dat", getSavePath(saves));
    Progress progress;
    captureLines(std::cout);
    loadGame(saves, progress);
    capturedLines(std::cout);
    EXPECT_EQ(progress.points, 40);
    EXPECT_TRUE(saveGame(saves, counters(41, 1, 0)));
    // A rename over the save path would replace the link and cut the player's save off from its
    // real place, so the new file has to land at the link's target.
    EXPECT_TRUE(std::filesystem::is_symlink(getSavePath(saves))) << "the link stays a link";
    EXPECT_EQ(readFile(elsewhere), formatSave(counters(41, 1, 0)));
    EXPECT_FALSE(std::filesystem::exists(elsewhere.string() + ".tmp"));
}

TEST_F(SaveFiles, AFifoAtTheSavePathIsNeverOpenedAndIsKept) {
    std::filesystem::create_directories(saveFolder / "saves");
    const std::filesystem::path path = getSavePath(saves);
    // Nothing has this FIFO open for writing, so a plain open for reading would wait without end.
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    Progress progress;
    captureLines(std::cerr);
    loadGame(saves, progress);  // would block for ever if it opened the FIFO to read
    EXPECT_TRUE(saveGame(saves, counters(2, 0, 0)));
    EXPECT_EQ(capturedLines(std::cerr),
              "Save file could not be read (not a regular file). Starting fresh.\n"
              "Kept the save file that could not be read as " +
                  path.string() + ".rejected-1\n");
    // The kept entry is the FIFO itself under a new name; copying its content would have meant
    // opening it.
    EXPECT_TRUE(std::filesystem::is_fifo(path.string() + ".rejected-1"));
    EXPECT_EQ(readFile(path), formatSave(counters(2, 0, 0)));
}

TEST_F(SaveFiles, ScoringSavesAreOnTheDiskWhenTheCallReturns) {
    for (int points = 1; points <= 50; ++points) {
        saveScoringGame(saves, counters(points, 0, 0));
        // Reading back after each call shows up a write that is put off or merged with a later
        // one, which a single check after the loop would miss.
        ASSERT_EQ(readFile(getSavePath(saves)), formatSave(counters(points, 0, 0))) << "after point " << points;
    }
    EXPECT_TRUE(activeSlotUpToDate(saves));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(getSavePath(saves).parent_path()), {}), 1)
        << "no temporary file is left";

    // One that fails leaves the slot behind until a save reaches the disk again.
    std::filesystem::remove(getSavePath(saves));
    // The folder is given content because a rename cannot put a file over it, so this save is sure
    // to fail.
    std::filesystem::create_directories(getSavePath(saves) / "in the way");
    captureLines(std::cerr);
    saveScoringGame(saves, counters(51, 0, 0));
    EXPECT_EQ(capturedLines(std::cerr), "Save failed: Is a directory\n");
    EXPECT_FALSE(activeSlotUpToDate(saves));
    std::filesystem::remove_all(getSavePath(saves));
    // An ordinary save clears the mark that a failed scoring save left; it does not take another
    // scoring save.
    EXPECT_TRUE(saveGame(saves, counters(51, 0, 0)));
    EXPECT_TRUE(activeSlotUpToDate(saves));
}

TEST_F(SaveFiles, AFailedRenameLeavesNoTemporaryFile) {
    // A folder with something in it at the save path: the temporary is made and written, and the
    // rename over the folder fails.
    const std::filesystem::path path = getSavePath(saves);
    std::filesystem::create_directories(path / "in the way");
    // The cleanup after a failed rename must work both with and without flushing.
    for (const Flush flush : {Flush::Yes, Flush::No}) {
        captureLines(std::cerr);
        const FileWrite write = replaceFile(nullptr, path, formatSave(counters(3, 0, 0)), flush);
        EXPECT_EQ(write.failedAt, WriteStep::Rename);
        // replaceFile returns the bare system reason and prints nothing; saveGame puts "Save
        // failed: " in front of the same words.
        EXPECT_EQ(write.why, "Is a directory");
        EXPECT_EQ(capturedLines(std::cerr), "") << "the caller says it, in its own words";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1)
            << "only the folder that was in the way";
        EXPECT_TRUE(std::filesystem::exists(path / "in the way"));
    }
}
