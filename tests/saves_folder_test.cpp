// The saves folder while the game runs: the one-copy lock goes with the folder whatever the
// player does to it, a folder that may be written but not listed is never trusted, files the
// game left behind when it was killed are cleared, and saving that works again says so.
#include <gtest/gtest.h>

#include <iostream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fstream>
#include <system_error>

#include "english_words.h"
#include "rules/save_format.h"
#include "storage/file_io.h"
#include "storage/open_saves.h"
#include "storage/save_file.h"
#include "storage/save_location.h"
#include "storage/saves_folder.h"
#include "storage/settings_file.h"
#include "storage/system_reason.h"
#include "tests/captured_stream.h"
#include "tests/file_helpers.h"
#include "tests/save_records.h"
#include "tests/storage_fixture.h"
#include "tests/unprivileged.h"

namespace fs = std::filesystem;

namespace {

// The number of a process that has ended.
unsigned long endedProcess() {
    const pid_t child = fork();
    if (child == 0) {
        // _exit and not exit: the child must not run the test program's exit handlers or write out
        // its copy of buffered output a second time.
        _exit(0);
    }
    // Waiting also reaps the child. Until then the system keeps its number in use, and a check for
    // a running process would still find it.
    waitpid(child, nullptr, 0);
    return static_cast<unsigned long>(child);
}

}  // namespace

class SavesFolder : public Storage {
protected:
    fs::path saves() const { return saveFolder / "saves"; }
    // The whole of what stderr should hold, line end included. Comparing captured output with it
    // for equality also proves that the line was said once.
    std::string anotherCopyLine() const {
        return "Progress is not being saved: another copy of the game is using " + saves().string() + "\n";
    }
};

TEST_F(SavesFolder, TheLockGoesWithTheFolderWhateverHappensToIt) {
    // The first copy plays on while the player moves its folder away; a second copy then starts
    // on the saves path and saves there. Whatever was done, the first copy must not write over
    // the second one's progress: it stops saving and says so.
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas below capture nothing and get both folders as
        // arguments.
        void (*move)(const fs::path& saves, const fs::path& elsewhere);
    } cases[] = {
        {"renamed", [](const fs::path& s, const fs::path& e) { fs::rename(s, e); }},
        {"removed", [](const fs::path& s, const fs::path&) { fs::remove_all(s); }},
        {"replaced by a link to another folder",
         [](const fs::path& s, const fs::path& e) {
             // The link needs the name to be free, so the real folder moves away first. The link
             // then leads to a new, empty folder that no copy has locked.
             fs::rename(s, e);
             fs::create_directories(e.string() + "-linked");
             fs::create_directory_symlink(e.string() + "-linked", s);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the last case left. A filled saves.old would make the next rename fail, as a
        // folder cannot be renamed onto one that is not empty.
        fs::remove_all(saveFolder);
        fs::create_directories(saveFolder);
        SaveStore first = openSaveStore(saveFolder, {}, nullptr);
        // Saving once before the move shows that the first copy held a working lock, so its later
        // refusal comes from the move.
        ASSERT_TRUE(saveGame(first, counters(8935, 0, 0)));
        c.move(saves(), saveFolder / "saves.old");

        captureLines(std::cerr);
        // The first copy is still open and still holds its lock, but on the folder that was moved
        // or removed. The second therefore opens without a complaint.
        SaveStore second = openSaveStore(saveFolder, {}, nullptr);
        EXPECT_EQ(capturedLines(std::cerr), "") << "the folder at the saves path was free";
        ASSERT_TRUE(saveGame(second, counters(5577, 0, 0)));

        captureLines(std::cout);
        captureLines(std::cerr);
        // Three ways of writing are tried: a plain save, a save while scoring and the settings.
        // The first finds the path taken by the second copy; the other two must stay refused
        // without repeating the line.
        EXPECT_FALSE(saveGame(first, counters(8936, 0, 0)));
        saveScoringGame(first, counters(8937, 0, 0));
        EXPECT_FALSE(saveSettings(first, Settings{}));
        EXPECT_EQ(capturedLines(std::cerr), anotherCopyLine()) << "said once";
        EXPECT_EQ(capturedLines(std::cout), "");
        EXPECT_EQ(first.notSavingLabel, "NOT SAVING: another copy of the game is open");
        EXPECT_EQ(readFile(getSavePath(second)), formatSave(counters(5577, 0, 0)));
    }
}

TEST_F(SavesFolder, AFolderMadeAgainIsLockedAgainBeforeItIsWrittenTo) {
    SaveStore first = openSaveStore(saveFolder, {}, nullptr);
    // Nothing was saved before the move, so saves.old holds no save.dat. One found there later
    // could only have been written through the folder the store had open.
    fs::rename(saves(), saveFolder / "saves.old");
    captureLines(std::cerr);
    // With the path empty, the save has to make the folder, lock it and then write. Writing before
    // locking would leave a gap in which another copy could take the same folder.
    ASSERT_TRUE(saveGame(first, counters(12, 0, 0))) << "nobody else holds the new folder";
    EXPECT_EQ(readFile(getSavePath(first)), formatSave(counters(12, 0, 0)));
    EXPECT_FALSE(fs::exists(saveFolder / "saves.old" / "save.dat")) << "written where the saves are now";

    SaveStore second = openSaveStore(saveFolder, {}, nullptr);
    // This capture has run since before the first copy's save, so the single line also shows that
    // making and locking the new folder was silent.
    EXPECT_EQ(capturedLines(std::cerr), anotherCopyLine()) << "the new folder is the first copy's";
    EXPECT_FALSE(saveGame(second, counters(1, 0, 0)));
    EXPECT_TRUE(saveGame(first, counters(13, 0, 0)));
}

TEST_F(SavesFolder, AFolderThatMayBeWrittenButNotListedIsNotTrusted) {
    // Beside the program, mode 0333: files could be made there, but the folder could never be
    // locked or flushed. The game saves in the player's own folder instead, and says why.
    const fs::path program = saveFolder / "game";
    const fs::path data = saveFolder / "data";
    fs::create_directories(program / "saves");
    writeFile(program / "saves" / "save.dat", formatSave(counters(40, 0, 0)));
    fs::create_directories(data);
    // The modes along the way let another user through, so that the saves folder itself is the one
    // obstacle. Temporary folders are often closed to others.
    chmod(saveFolder.c_str(), 0755);
    chmod(program.c_str(), 0777);
    // 0333 gives the right to enter and to create but not to list. A file whose name is known can
    // still be opened, which is how the old save.dat is read from here.
    chmod((program / "saves").c_str(), 0333);
    chmod(data.c_str(), 0777);
    const fs::path out = saveFolder / "out.txt";
    const fs::path err = saveFolder / "err.txt";
    // Run without privileges because root passes over permission bits, and the folder would then
    // seem listable. The number the lambda returns comes back as the status: 1 for a failed save,
    // 2 for a second copy that was not refused.
    const int status = runUnprivileged(
        err,
        [&] {
            SaveStore first = openSaveStore(program, userDataFolders(data.c_str(), nullptr), nullptr);
            Progress progress;
            loadGame(first, progress);
            progress.points += 1;
            if (!saveGame(first, progress)) {
                return 1;
            }
            SaveStore second = openSaveStore(program, userDataFolders(data.c_str(), nullptr), nullptr);
            return second.notSaving.empty() ? 2 : 0;  // one copy per folder there too
        },
        out);
    // The right to list comes back before the checks, and so that the folder can be cleared away
    // afterwards.
    chmod((program / "saves").c_str(), 0755);
    EXPECT_EQ(status, 0);
    const fs::path chosen = data / "pulpsling" / "saves";
    const std::string elsewhere =
        "The saves folder " + (program / "saves").string() + " cannot be read; saving in " + chosen.string() + "\n";
    // The line about saving elsewhere stands at both ends because the two copies each choose their
    // folder anew. Between them is the first copy's load, which names the file it read and the
    // folder it will write to.
    EXPECT_EQ(readFile(out), elsewhere + "Save loaded! Points: 40, helpers: 0, speed upgrades: 0\n" + "Loaded " +
                                 (program / "saves" / "save.dat").string() +
                                 " without changing it; this slot is saved in " + chosen.string() + "\n" + elsewhere);
    EXPECT_EQ(readFile(err),
              "Progress is not being saved: another copy of the game is using " + chosen.string() + "\n");
    // The 40 points were read beside the program, one was added, and the 41 went to the chosen
    // folder. The old file must still say 40.
    EXPECT_EQ(readFile(chosen / "save.dat"), formatSave(counters(41, 0, 0)));
    EXPECT_EQ(readFile(program / "saves" / "save.dat"), formatSave(counters(40, 0, 0)));
}

TEST_F(SavesFolder, AHeldFolderThatCanNoLongerBeListedIsStillFlushed) {
    // The player takes the right to list the folder away while the game runs: the game flushes
    // through the folder it holds open, so a save on the disk is never called a failure.
    SaveStore store = openSaveStore(saveFolder, {}, nullptr);
    chmod(saveFolder.c_str(), 0755);
    // New files can still be made and renamed here, but the folder can no longer be opened for
    // reading. A descriptor opened earlier keeps its rights, so flushing through that one still
    // works.
    chmod(saves().c_str(), 0333);
    const fs::path err = saveFolder / "err.txt";
    const int status = runUnprivileged(err, [&] {
        return saveGame(store, counters(6, 0, 0)) && saveSettings(store, Settings{false, 50}) ? 0 : 1;
    });
    chmod(saves().c_str(), 0755);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(err), "");
    EXPECT_EQ(readFile(getSavePath(store)), formatSave(counters(6, 0, 0)));
}

TEST_F(SavesFolder, LeftoversOfEndedCopiesAreClearedAndNothingElse) {
    // The number of a process that has ended and been waited for, so files carrying it have no
    // living owner.
    const unsigned long ended = endedProcess();
    const std::string gone = std::to_string(ended);
    const std::string own = std::to_string(getpid());  // nothing written yet: a leftover too
    const std::string running = "1";                   // init runs for as long as the system
    const fs::path outside = saveFolder / "outside.txt";
    writeFile(outside, "not the game's");
    // The form is a file name the game writes, or nothing, then ".tmp-", the process number, a
    // dash and a counter. These names fit it, and their process has ended or is this one.
    const std::vector<std::string> cleared = {
        "save.dat.tmp-" + gone + "-3",
        "save-slot-4.dat.tmp-" + gone + "-1",
        "settings.txt.tmp-" + gone + "-12",
        "save-slot-9.dat.tmp-" + own + "-2",
        ".tmp-" + gone + "-1",  // the short form, of a folder too deep for the long one
    };
    // These each miss the form or the ended process in one place: a counter that is absent or
    // followed by a letter, a second dash, or slot 10 where the slots end at 9.
    const std::vector<std::string> kept = {
        "save.dat",
        "save.dat.tmp",                    // written by an older version
        "save.dat.tmp-" + running + "-1",  // a copy that still runs
        "notes.txt.tmp-" + gone + "-1",    // not a name the game writes
        "save.dat.tmp-" + gone + "-",
        "save.dat.tmp-" + gone + "-1x",
        "save.dat.tmp--" + gone + "-1",
        "save-slot-10.dat.tmp-" + gone + "-1",
        ".tmp-" + running + "-1",
    };
    for (const std::string& name : cleared) {
        writeFile(saves() / name, "PULPSLING_SAVE_1\n");
    }
    for (const std::string& name : kept) {
        writeFile(saves() / name, "PULPSLING_SAVE_1\n");
    }
    // Both names have the right form and an ended process, so it is their kind alone that must
    // save them: a folder, and a link whose target must not be touched either.
    fs::create_directories(saves() / ("save.dat.tmp-" + gone + "-5"));
    fs::create_symlink(outside, saves() / ("save.dat.tmp-" + gone + "-6"));

    {
        // The clearing is part of opening the store. This copy stays open to the end of the block,
        // so that the second one below finds the folder locked.
        SaveStore first = openSaveStore(saveFolder, {}, nullptr);
        for (const std::string& name : cleared) {
            EXPECT_FALSE(fs::exists(saves() / name)) << name;
        }
        for (const std::string& name : kept) {
            EXPECT_TRUE(fs::exists(saves() / name)) << name;
        }
        EXPECT_TRUE(fs::is_directory(saves() / ("save.dat.tmp-" + gone + "-5"))) << "a folder is not the game's";
        EXPECT_TRUE(fs::is_symlink(saves() / ("save.dat.tmp-" + gone + "-6"))) << "nor is a link";
        EXPECT_EQ(readFile(outside), "not the game's");

        // A second copy holds nothing, so it clears nothing, even what would be a leftover.
        writeFile(saves() / cleared[0], "PULPSLING_SAVE_1\n");
        captureLines(std::cerr);
        SaveStore second = openSaveStore(saveFolder, {}, nullptr);
        capturedLines(std::cerr);
        EXPECT_TRUE(fs::exists(saves() / cleared[0]));
    }
}

TEST_F(SavesFolder, SavingThatWorksAgainAfterFailingSaysSoOnce) {
    SaveStore store = openSaveStore(saveFolder, {}, nullptr);
    Log log;
    store.log = &log;
    // A folder at the save file's own path: the finished file cannot be renamed onto it, and the
    // system's reason is "Is a directory".
    fs::create_directories(getSavePath(store) / "in the way");  // as a full disk would, the write fails
    captureLines(std::cout);
    captureLines(std::cerr);
    EXPECT_FALSE(saveGame(store, counters(1, 0, 0)));
    saveScoringGame(store, counters(2, 0, 0));
    // Asked between the failures and the repair, since the label follows the present state: it
    // appears with a failed save and is empty again after a good one.
    EXPECT_EQ(english(notSavingShown(store)), "NOT SAVING: Is a directory") << "on screen while saves fail";
    fs::remove_all(getSavePath(store));
    // The first save to succeed after the failures, and so the one that says saving works. The
    // save and the settings after it must add nothing.
    saveScoringGame(store, counters(3, 0, 0));
    EXPECT_TRUE(saveGame(store, counters(4, 0, 0)));
    EXPECT_TRUE(saveSettings(store, Settings{}));
    EXPECT_EQ(capturedLines(std::cout), "Saving works again.\n");
    // Failures are not held to one line as the recovery is: saveGame and saveScoringGame each
    // report theirs.
    EXPECT_EQ(capturedLines(std::cerr), "Save failed: Is a directory\nSave failed: Is a directory\n");
    const std::vector<SaidLine> shown = takeUnshownLines(log);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), (SaidLine{LineKind::Info, "Saving works again."})) << "on screen too";
    EXPECT_EQ(english(notSavingShown(store)), "");
}

TEST_F(SavesFolder, ASavesFolderBehindALinkIsWrittenWhereItLeads) {
    // Players keep their saves in a synced or backed-up folder and link it in.
    const fs::path real = saveFolder / "synced" / "pulpsling saves";
    fs::create_directories(real);
    writeFile(real / "save-slot-2.dat", formatSave(counters(17, 0, 0)));
    // The target is relative, so it is resolved from the folder the link lies in, saveFolder, and
    // not from the working folder of the tests.
    fs::create_symlink("synced/pulpsling saves", saves());
    for (const bool linkedFile : {false, true}) {
        SCOPED_TRACE(linkedFile ? "the save file a link too" : "the folder a link");
        if (linkedFile) {
            // The first round left a real save.dat here, and a link cannot be made over it. The
            // new link is resolved from the real folder, so "../elsewhere.dat" lies in synced.
            fs::remove(saves() / "save.dat");
            fs::create_symlink("../elsewhere.dat", real / "save.dat");
            writeFile(saveFolder / "synced" / "elsewhere.dat", formatSave(counters(3, 0, 0)));
        }
        captureLines(std::cout);
        captureLines(std::cerr);
        {
            // The store lives in this inner block so that its lock is released before the next
            // round opens the same folder.
            SaveStore store = openSaveStore(saveFolder, {}, nullptr);
            EXPECT_TRUE(store.lock.isOn(real)) << "the lock is on the folder the link leads to";
            // Slot 2 holds the file put there through the real path, so loading 17 shows that
            // reading follows the link. Slot 1 is then used for writing, as its file is save.dat.
            store.activeSlot = 2;
            Progress progress;
            loadGame(store, progress);
            EXPECT_EQ(progress, counters(17, 0, 0));
            store.activeSlot = 1;
            EXPECT_TRUE(saveGame(store, counters(5, 0, 0)));
            saveScoringGame(store, counters(6, 0, 0));
            EXPECT_TRUE(saveSettings(store, Settings{}));
            SaveStore second = openSaveStore(saveFolder, {}, nullptr);
            EXPECT_NE(second.notSaving, "") << "one copy a folder, through a link too";
        }
        capturedLines(std::cout);
        const std::string err = capturedLines(std::cerr);
        EXPECT_EQ(err, anotherCopyLine());
        EXPECT_TRUE(fs::is_symlink(saves()));
        // In the second round the 6 must be in elsewhere.dat. Had the save replaced the link with
        // a new file, elsewhere.dat would still hold the 3 it started with.
        EXPECT_EQ(readFile((linkedFile ? saveFolder / "synced" / "elsewhere.dat" : real / "save.dat")),
                  formatSave(counters(6, 0, 0)));
        EXPECT_TRUE(fs::exists(real / kSettingsFileName));
    }
}

TEST_F(SavesFolder, AFolderTooDeepForTheTemporaryNamesSavesThroughShortOnes) {
    // Deep enough that the longest name the game keeps there just fits within the system's limit
    // for a path, and "save.dat.tmp-<process>-1" does not.
    const std::string longest =
        std::max(std::string("save-slot-9.dat"), ".tmp-" + std::to_string(getpid()) + "-100",
                 [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    // PATH_MAX counts the closing null byte, hence the 1 taken off. Where it is 4096 and the
    // longest name has 15 characters, the base folder may have 4095 - 7 - 15 = 4073.
    const std::size_t room = PATH_MAX - 1 - std::string("/saves/").size() - longest.size();
    fs::path deep = saveFolder;
    // One step adds 200 letters and a slash, 201 in all. The depth is built from several folders
    // because a single name is commonly limited to 255 bytes.
    while (deep.native().size() + 201 < room) {
        deep /= std::string(200, 'd');
    }
    // Fills the rest exactly, with 1 taken off for the slash: with 3900 reached of 4073, the last
    // folder gets 172 letters.
    deep /= std::string(room - deep.native().size() - 1, 'e');
    // Proves the sums before the game is tried. One character off, and the test would be about a
    // folder that is too deep or has room to spare.
    ASSERT_EQ((deep / "saves" / longest).native().size(), static_cast<std::size_t>(PATH_MAX - 1));
    fs::create_directories(deep);
    captureLines(std::cout);
    captureLines(std::cerr);
    // A second folder is offered, so staying in the deep one is a choice and not the last resort.
    SaveStore store = openSaveStore(deep, {saveFolder / "data"}, nullptr);
    EXPECT_EQ(store.baseFolder, deep) << "every name fits";
    // Goes through the slots to reach the longest save name, and saves twice in each, so that the
    // second save has to replace a file that is already there.
    for (int slot = 1; slot <= 9; ++slot) {
        store.activeSlot = slot;
        EXPECT_TRUE(saveGame(store, counters(slot, 0, 0))) << slot;
        saveScoringGame(store, counters(slot + 1, 0, 0));
        EXPECT_EQ(readFile(getSavePath(store)), formatSave(counters(slot + 1, 0, 0)));
    }
    EXPECT_TRUE(saveSettings(store, Settings{}));
    EXPECT_EQ(capturedLines(std::cout), "");
    EXPECT_EQ(capturedLines(std::cerr), "");
    // The exact count also shows that no temporary file stayed behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(deep / "saves"), {}), 10) << "nine saves and the settings";
}

TEST_F(SavesFolder, AFolderTooDeepForTheSavesNamesIsNotUsed) {
    // "save.dat" would fit there, "save-slot-9.dat" would not.
    const std::size_t depth = PATH_MAX - 20;
    fs::path deep = saveFolder;
    while (deep.native().size() + 201 < depth) {
        deep /= std::string(200, 'd');
    }
    deep /= std::string(depth - deep.native().size() - 1, 'e');
    fs::create_directories(deep);
    const fs::path data = saveFolder / "data";
    captureLines(std::cout);
    captureLines(std::cerr);
    {
        SaveStore store = openSaveStore(deep, {data}, nullptr);
        // The folder is judged by the longest name it may have to hold, not by the slot in use.
        // Otherwise the game would start well here and fail once the player chose slot 9.
        EXPECT_EQ(store.baseFolder, data);
        EXPECT_EQ(store.notSaving, "");
        EXPECT_TRUE(saveGame(store, counters(4, 0, 0)));
    }
    EXPECT_EQ(
        capturedLines(std::cout),
        "The game's folder lies too deep for its saves' file names; saving in " + (data / "saves").string() + "\n");
    EXPECT_EQ(capturedLines(std::cerr), "");
    EXPECT_EQ(readFile(data / "saves" / "save.dat"), formatSave(counters(4, 0, 0)));
    // The depth is checked before anything is made, so not even an empty saves folder is left
    // there.
    EXPECT_FALSE(fs::exists(deep / "saves"));
}

TEST_F(SavesFolder, HugeFilesAreRefusedUnreadAndKept) {
    // Sparse files of a gigabyte: read whole, they would take seconds and that much memory.
    SaveStore store = openSaveStore(saveFolder, {}, nullptr);
    const auto makeHuge = [](const fs::path& path) {
        // The save begins with a sound header, so that its size and not its first line is what
        // gets it refused. resize_file then extends it without writing the gigabyte.
        writeFile(path, "PULPSLING_SAVE_1\n");
        fs::resize_file(path, 1ull << 30);
    };
    makeHuge(getSavePath(store));
    makeHuge(getSettingsPath(store));
    captureLines(std::cerr);
    // Starts from 7 points and not from zero, to show that a refused load leaves the caller's
    // progress as it was.
    Progress progress = counters(7, 0, 0);
    loadGame(store, progress);
    EXPECT_EQ(loadSettings(store), Settings{});
    EXPECT_EQ(progress, counters(7, 0, 0));
    EXPECT_EQ(capturedLines(std::cerr),
              "Save file could not be read (larger than any save file). Starting fresh.\n"
              "Could not read the settings file " +
                  getSettingsPath(store).string() +
                  " (longer than a settings file can be); using the default settings.\n");

    captureLines(std::cerr);
    // The refused files are moved aside by the next write and not by the load, so the saves have
    // to come before the checks for the .rejected-1 files.
    EXPECT_TRUE(saveGame(store, counters(1, 0, 0)));
    EXPECT_TRUE(saveSettings(store, Settings{}));
    capturedLines(std::cerr);
    EXPECT_EQ(fs::file_size(saves() / "save.dat.rejected-1"), 1ull << 30) << "kept, never overwritten";
    EXPECT_EQ(fs::file_size(saves() / "settings.txt.rejected-1"), 1ull << 30);

    // A save a player padded with blank lines by hand is still a save.
    writeFile(getSavePath(store), "PULPSLING_SAVE_1\n" + std::string(1000, '\n') + "5\n0\n0\n");
    captureLines(std::cout);
    loadGame(store, progress);
    capturedLines(std::cout);
    EXPECT_EQ(progress.points, 5);
}

// The system's common reasons show in the player's language, in the game's own lines; the
// streams keep the system's words, and a reason the game does not know shows as it was said.
TEST(SystemReasons, CommonOnesShowInThePlayersLanguageAndTheStreamsKeepTheSystemsWords) {
    struct Case {
        int error;
        TextId text;
    };
    const Case cases[] = {
        {ENOSPC, TextId::ReasonNoSpace},          {EACCES, TextId::ReasonPermissionDenied},
        {EROFS, TextId::ReasonReadOnly},          {ENOENT, TextId::ReasonNoSuchFile},
        {EDQUOT, TextId::ReasonQuotaExceeded},    {EMFILE, TextId::ReasonTooManyOpenFiles},
        {EIO, TextId::ReasonInputOutput},
    };
    for (const Case& c : cases) {
        // The words are asked of the system and not written out here, as they come from its C
        // library. The field is built from this text, so the reason has to be recognised by its
        // words, not by its number.
        const std::string system = std::generic_category().message(c.error);
        const Message label{TextId::NotSavingBecause, {reasonField("reason", system)}};
        EXPECT_EQ(english(label), "NOT SAVING: " + system) << "the stream's words";
        EXPECT_EQ(words(label, Language::German), "SPEICHERT NICHT: " + words(c.text, Language::German)) << system;
        // The Chinese sentence has a full-width colon with no space after it, so the reason must
        // be put in without adding one.
        EXPECT_EQ(words(label, Language::ChineseSimplified), "未保存：" + words(c.text, Language::ChineseSimplified))
            << system;
    }
    // A reason that is not in the table above: the sentence around it is translated and the reason
    // itself passes through unchanged.
    const Message unknown{TextId::SaveFailedBecause, {reasonField("reason", "Is a directory")}};
    EXPECT_EQ(words(unknown, Language::French), "Échec de la sauvegarde : Is a directory") << "as the system said it";
    const Message own{TextId::SaveUnreadable, {reasonField("reason", english(TextId::ReasonNotAFile))}};
    EXPECT_EQ(english(own), "Save file could not be read (not a regular file). Starting fresh.");
    EXPECT_EQ(words(own, Language::Italian),
              "Impossibile leggere il salvataggio (non è un file normale). Si riparte da zero.")
        << "the game's own reason, translated";
    // The page's words for a storage that refused the saves carry the browser's name for it.
    const std::string refused = "the browser refused storage: UnknownError";
    // reasonFields is used here because this reason has two parts: the refusal, which is
    // translated, and the name UnknownError, which must come through as it is.
    const Message page{TextId::SaveFailedBecause, reasonFields("reason", refused)};
    EXPECT_EQ(english(page), "Save failed: " + refused);
    EXPECT_EQ(words(page, Language::Polish), "Zapis nieudany: przeglądarka odrzuciła zapisy – UnknownError");
    EXPECT_EQ(words(Message{TextId::SaveFailedBecause, reasonFields("reason", "the browser's storage is full")},
                    Language::Spanish),
              "No se pudo guardar: no queda espacio en el navegador");
}

// A settings file that cannot be used and a save that loads only with repairs: their lines on
// the stream word for word in English, on screen in the player's language with what was wrong
// (the line and its fault, each repair) in it too.
TEST_F(SavesFolder, WhatWasWrongWithAFileIsToldInThePlayersLanguageOnScreen) {
    SaveStore store = openSaveStore(saveFolder, {}, nullptr);
    Log log;
    store.log = &log;
    const std::string settings = shownPath(getSettingsPath(store));
    const std::string nb = "\u00A0";  // a no-break space
    const struct {
        std::string bytes;
        bool save;  // else the settings file
        std::string stream;
        Language language;
        std::string screen;
    } cases[] = {
        {"sound=on\nvolume=loud\n", false,
         "Could not read the settings file " + settings +
             " (line 2: volume is not a whole number from 0 to 100); using the default settings.",
         Language::German,
         "Die Einstellungsdatei " + settings +
             " ließ sich nicht lesen (Zeile 2: volume ist keine ganze Zahl von 0 bis 100); es gelten die "
             "Standardeinstellungen."},
        {"hold=maybe\n", false,
         "Could not read the settings file " + settings + " (line 1: hold is neither on nor off); using the default "
                                                           "settings.",
         Language::ChineseSimplified, "无法读取设置文件 " + settings + "（第 1 行：hold 既不是 on 也不是 off）；使用默认设置。"},
        {"sound=on\njust words\n", false,
         "Could not read the settings file " + settings + " (line 2: no \"=\"); using the default settings.",
         Language::French,
         "Impossible de lire le fichier de réglages " + settings + " (ligne 2" + nb + ": pas de \"=\")" + nb +
             "; réglages par défaut utilisés."},
        {saveWith("-5\n250\n101\n", ""), true,
         "Save file loaded with repairs (points below 0 read as 0, kids above 100 read as 100, speed upgrades above "
         "100 read as 100); the original is kept beside it before the next save.",
         Language::Russian,
         "Сохранение загружено с исправлениями (очки меньше 0 — приняты за 0, дети больше 100 — приняты за 100, "
         "ускорения больше 100 — приняты за 100); оригинал будет отложен рядом перед следующим сохранением."},
        {saveWith("-5\n1\n0\n", "0\n0\n0\n0\n0\n1\n0\n0\n"), true,
         "Save file loaded with repairs (a look worn but not bought taken off, points below 0 read as 0); the "
         "original is kept beside it before the next save.",
         Language::ChineseSimplified,
         "存档已读取并做了修复（脱下了穿着却没买的装扮；点数小于 0，按 0 读取）；下次保存前会把原文件留在旁边。"},
    };
    // One store and one log serve all the cases. Nothing is saved in between, so no file is moved
    // aside, and takeUnshownLines hands over the lines said since the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        writeFile(c.save ? getSavePath(store) : getSettingsPath(store), c.bytes);
        captureLines(std::cout);
        captureLines(std::cerr);
        if (c.save) {
            Progress progress;
            loadGame(store, progress);
        } else {
            EXPECT_EQ(loadSettings(store), Settings{});
        }
        capturedLines(std::cout);
        EXPECT_EQ(capturedLines(std::cerr), c.stream + "\n");
        std::vector<std::string> shown;
        for (const SaidLine& line : takeUnshownLines(log)) {
            // Other kinds of line are passed over, so what a load with repairs says besides its
            // error does not count. The comparison below then asks for exactly one error line.
            if (line.kind == LineKind::Error) {
                shown.push_back(words(line.message, c.language));
            }
        }
        EXPECT_EQ(shown, std::vector<std::string>{c.screen});
    }
}

// A save the system refuses: its lines on the stream as ever, on screen in the player's words.
TEST_F(SavesFolder, ARefusedSaveIsToldInThePlayersLanguageOnScreen) {
    SaveStore store = openSaveStore(saveFolder, {}, nullptr);
    // A good save first, while the folder can be written to, so the refusal below meets a slot
    // that already has its file.
    saveGame(store, counters(5, 0, 0));
    // 0555 lets the folder be entered and listed but no file be made in it. The save fails at its
    // temporary file, before the old save is touched.
    chmod(saves().c_str(), 0555);
    const fs::path err = saveFolder / "stderr.txt";
    const std::string path = shownPath(getSavePath(store));
    // The checks on the log and the label sit inside the lambda, where the failed save happens,
    // and come out as a number. The stream is compared afterwards from the file it was sent to.
    const int status = runUnprivileged(err, [&] {
        Log log;
        store.log = &log;
        if (saveGame(store, counters(6, 0, 0))) {
            return 1;
        }
        std::vector<std::string> shown;
        // No kind of line is filtered out here, so the two German lines must be the whole of what
        // was said, and in this order.
        for (const SaidLine& line : takeUnshownLines(log)) {
            shown.push_back(words(line.message, Language::German));
        }
        const std::vector<std::string> german{
            "Der Spielstand ließ sich nicht zum Schreiben öffnen.",
            "Neben " + path + " ließ sich keine neue Datei anlegen: Zugriff verweigert"};
        if (shown != german) {
            return 2;
        }
        return words(notSavingShown(store), Language::German) == "SPEICHERT NICHT: Zugriff verweigert" ? 0 : 3;
    });
    // Put back before the checks, so that the folder can be emptied when the test is over.
    chmod(saves().c_str(), 0755);
    EXPECT_EQ(status, 0) << "1: the save did not fail; 2: its lines; 3: the NOT SAVING line";
    EXPECT_EQ(readFile(err), "Could not open save file for writing.\nCould not make a new file beside " + path +
                                 ": Permission denied\n");
}
