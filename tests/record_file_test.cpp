// A slot's record file beside its save: read, written whole or not at all, kept aside when it
// cannot be read, and never in the way of a save or a load.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "rules/save_format.h"
#include "storage/record_file.h"
#include "storage/save_file.h"
#include "tests/file_helpers.h"

namespace {

// A new folder for each object, removed with everything in it when the object goes. The fixture
// below declares it first, so it exists before the paths built from it and is removed after the
// store and the log are gone.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        // mkdtemp writes the unique name over the six X's in place, so the pattern has to be a
        // writable string and not a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "pulpsling-record-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // With an error code remove_all reports failure instead of throwing; an exception leaving
        // a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

Progress kidsAndPoints(int points, int kids) {
    Progress progress;
    progress.points = points;
    progress.helperCount = kids;
    return progress;
}

// A fixed wall clock moment in seconds, so that no result here depends on the machine's own clock.
constexpr Sint64 kNow = 1'767'225'600;

}  // namespace

// googletest builds a new fixture for each test, so each starts with an empty folder, an empty log
// and a new store. The members are initialised in the order they are declared: saves needs dir,
// path needs saves, and the constructor's body then points the store at the folder and the log.
class RecordFile : public testing::Test {
protected:
    RecordFile() {
        store.baseFolder = dir.path;
        store.log = &log;
    }
    TempDir dir;
    Log log;
    SaveStore store;
    const std::filesystem::path saves = dir.path / "saves";
    const std::filesystem::path path = saves / "save.record";

    // The save and the record written, then read back as a start would.
    Progress saveAndLoad(const Progress& progress, SlotRecord& record) {
        EXPECT_TRUE(saveGame(store, progress));
        // Two clocks are passed: kNow is the moment kept in the record, 1000 the millisecond tick
        // by which writes are paced.
        writeRecord(store, record, kNow, 1000);
        Progress loaded;
        loadGame(store, loaded);
        // The caller's record is replaced by the one read back. The loaded save goes in too,
        // because an unreadable record is rebuilt from it.
        record = loadRecord(store, loaded, kNow);
        return loaded;
    }
};

TEST_F(RecordFile, EachSlotHasItsOwnBesideItsSave) {
    // Slot 1 has no number in its name; the later slots carry theirs.
    EXPECT_EQ(recordFileName(1), "save.record");
    EXPECT_EQ(recordFileName(2), "save-slot-2.record");
    EXPECT_EQ(getRecordPath(store, 9), saves / "save-slot-9.record");
}

TEST_F(RecordFile, WhatIsWrittenIsReadBackWithTheMomentOfTheSave) {
    SlotRecord record;
    record.record.stats.thrown = 12;
    record.record.stats.hits = 10;
    record.record.reached[0] = true;
    EXPECT_TRUE(writeRecord(store, record, kNow, 1000));
    // Loaded a minute after the write: savedAt must come from the file as kNow, not from the clock
    // given here. The save's 5 points disagree with the record, so a record rebuilt from the save
    // would show.
    const SlotRecord read = loadRecord(store, kidsAndPoints(5, 0), kNow + 60);
    EXPECT_EQ(read.record.stats, record.record.stats);
    EXPECT_EQ(read.record.savedAt, kNow);
    EXPECT_TRUE(read.record.reached[0]);
    EXPECT_FALSE(read.keepDamaged);
    EXPECT_TRUE(takeUnshownLines(log).empty());
}

// Missing, damaged, too large or newer: the save is written and loaded as ever; a record that
// could not be read starts afresh from the save, and is kept aside before the first write.
TEST_F(RecordFile, NoRecordEverBlocksASaveOrALoad) {
    // The table holds bare pointers into this string and the next, so both must be declared before
    // it and outlive the loop.
    const std::string huge = "PULPSLING_RECORD\n" + std::string(2 * kLargestRecordFile, '7') + "\n";
    // Two lines are known to this game and two are not. The unknown ones must not make the record
    // count as damaged: thrown=40 is still read.
    const std::string newer = "PULPSLING_RECORD\nthrown=40\nhats=3\nmilestone=first-hit\nmilestone=a-newer-one\n";
    const struct {
        const char* what;
        const char* bytes;  // nullptr: no record
        bool kept;          // moved aside as it was
        Sint64 thrown;      // what the record holds after the load
    } cases[] = {
        {"missing", nullptr, false, 0},
        {"damaged", "PULPSLING_RECORD\nthrown=lots\n", true, 0},
        {"not a record", "\x01\x02\x03", true, 0},
        {"huge", huge.c_str(), true, 0},
        {"newer", newer.c_str(), false, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the record and the ".rejected-1" of the case before would still be there,
        // and the next damaged record could not be expected under the number 1.
        std::filesystem::remove_all(saves);
        if (c.bytes != nullptr) {
            writeFile(path, c.bytes);
        }
        const Progress progress = kidsAndPoints(300, 2);
        ASSERT_TRUE(saveGame(store, progress)) << "the save is written";
        Progress loaded;
        loadGame(store, loaded);
        EXPECT_EQ(loaded, progress) << "and loaded";
        SlotRecord record = loadRecord(store, loaded, kNow);
        EXPECT_EQ(record.record.stats.thrown, c.thrown);
        // A count of 0 marks the cases with no usable record. The newer one brings its own 40 and
        // owes nothing to the save.
        if (c.thrown == 0) {
            EXPECT_EQ(record.record.stats.kidsHired, 2) << "afresh from the save's own figures";
            // 300 points still owned, plus 25 and 50 paid for the two kids: 375 earned.
            EXPECT_EQ(record.record.stats.pointsEarned, 300 + 25 + 50);
        }
        // Loading just sets the flag; the file is moved aside by the first write, further down.
        EXPECT_EQ(record.keepDamaged, c.kept);
        // Drops what the load said, so that the count after the write holds the write's lines
        // alone.
        takeUnshownLines(log);
        // One more throw than was loaded, so the file read back below is known to be the new one.
        ++record.record.stats.thrown;
        ASSERT_TRUE(writeRecord(store, record, kNow, 2000));
        // c.bytes is null just in the missing case, where kept is false, so no string is ever
        // built from a null pointer.
        EXPECT_EQ(readFile(path.string() + ".rejected-1"), c.kept ? std::string(c.bytes) : "");
        const std::vector<SaidLine> said = takeUnshownLines(log);
        EXPECT_EQ(said.size(), c.kept ? 1u : 0u) << "keeping it aside is said, on screen";
        Message problem;
        const std::optional<PlayerRecord> written = parseRecord(readFile(path), problem);
        ASSERT_TRUE(written) << words(problem, Language::English);
        EXPECT_EQ(written->stats.thrown, c.thrown + 1);
        EXPECT_EQ(readFile(getSavePath(store)), formatSave(progress)) << "the save is untouched";
    }
    // Looks at the file the last turn of the loop left behind, so the newer record must stay last
    // in the table.
    EXPECT_NE(readFile(path).find("hats=3\nmilestone=a-newer-one\n"), std::string::npos)
        << "a newer game's lines are written back";
}

TEST_F(RecordFile, ADamagedRecordIsSaidOnScreenOnly) {
    writeFile(path, "PULPSLING_RECORD\nhits=-4\n");
    // The capture is wrapped around the load alone; its complaint must reach the log and neither
    // stream.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    loadRecord(store, Progress{}, kNow);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const std::vector<SaidLine> said = takeUnshownLines(log);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].text, "The record " + path.string() +
                                " could not be read (line 2: hits is not a whole number from 0 up); its statistics "
                                "start again from the save.");    EXPECT_EQ(words(said[0].message, Language::Polish),
              "Nie udało się odczytać wyników " + path.string() +
                  " (wiersz 2: hits nie jest liczbą całkowitą od 0 wzwyż); statystyki liczą się od nowa od zapisu.")
        << "in the player's language on screen, the reason too";
}

TEST_F(RecordFile, WithScoringItIsWrittenAtMostEveryFewSeconds) {
    SlotRecord record;
    writeRecordInPace(store, record, kNow, 1000);
    ASSERT_TRUE(std::filesystem::exists(path)) << "the first at once";
    // With the file gone, its coming back shows that a later call wrote it.
    std::filesystem::remove(path);
    writeRecordInPace(store, record, kNow, 1000 + kRecordPaceMs - 1);
    EXPECT_FALSE(std::filesystem::exists(path)) << "not again so soon";
    // The limit itself counts as long enough: one millisecond less is refused above, exactly
    // kRecordPaceMs is written. The wall clock stays at kNow throughout, so the tick alone
    // decides.
    writeRecordInPace(store, record, kNow, 1000 + kRecordPaceMs);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(RecordFile, ACopyThatDoesNotSaveWritesNoRecord) {
    store.notSaving = "Progress is not being saved: another copy of the game is using it";
    SlotRecord record;
    EXPECT_FALSE(writeRecord(store, record, kNow, 1000));
    // The refusal comes before anything is created, the saves folder included.
    EXPECT_FALSE(std::filesystem::exists(saves));
}

TEST_F(RecordFile, SlotsKeepTheirOwnRecords) {
    SlotRecord first;
    first.record.stats.thrown = 1;
    saveAndLoad(kidsAndPoints(1, 0), first);
    store.activeSlot = 2;
    SlotRecord second;
    second.record.stats.thrown = 2;
    saveAndLoad(kidsAndPoints(2, 0), second);
    store.activeSlot = 1;
    // The progress passed is empty, so a record rebuilt from it would have 0 throws; 1 and 2 can
    // come only from the slots' own files.
    EXPECT_EQ(loadRecord(store, Progress{}, kNow).record.stats.thrown, 1);
    store.activeSlot = 2;
    EXPECT_EQ(loadRecord(store, Progress{}, kNow).record.stats.thrown, 2);
}

// Killed at any moment while it writes the save and the record in turn, the game leaves each
// of them whole (the one before or the new one), never cut short.
TEST_F(RecordFile, KilledWhileWritingLeavesTheSaveAndTheRecordWhole) {
    SlotRecord record;
    // Both files exist before the first fork, so a child killed before its first write still
    // leaves something whole to read.
    ASSERT_TRUE(saveGame(store, kidsAndPoints(0, 1)));
    ASSERT_TRUE(writeRecord(store, record, kNow, 1));
    // A fixed seed repeats the same series of delays on each run, though not the same moments
    // within a write.
    std::mt19937 rng(20270103);
    for (int run = 0; run < 100; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child works on its own copy of the store and the record, but on the same files. Its
        // loop has no way out: if it returned, it would run the rest of the test and remove the
        // folder its parent is using.
        if (child == 0) {
            for (int points = 1;; ++points) {
                saveScoringGame(store, kidsAndPoints(points, points % 100));
                record.record.stats.pointsEarned = points;
                // From 0 to 6 extra lines of 68 characters, so that one record differs in length
                // from the next and a mix of two would not pass for either.
                record.record.keptLines.assign(static_cast<std::size_t>(points % 7), "padding=" + std::string(60, 'p'));
                writeRecord(store, record, kNow + points, static_cast<Uint64>(points));
            }
        }
        // Between 0.2 and 20 milliseconds, to land at different stages of the writes.
        usleep(std::uniform_int_distribution<useconds_t>(200, 20000)(rng));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone: after this nothing writes to the files while they
        // are read, and no dead process is left over.
        waitpid(child, &status, 0);
        ASSERT_EQ(parseSave(readFile(getSavePath(store))).verdict, SaveVerdict::Loaded) << "run " << run;
        Message problem;
        const std::string text = readFile(path);
        ASSERT_TRUE(parseRecord(text, problem)) << "run " << run << ": " << words(problem, Language::English);
        // A cut within the last line could still parse, as a shorter number for instance; the
        // closing newline shows the end was reached.
        ASSERT_TRUE(text.ends_with("\n")) << "run " << run;
    }
}
