// IMPORT and EXPORT of the active slot, as the browser's saves panel offers them: a picked file
// is taken only when it is a whole, sound save, and anything else changes nothing at all.
#include <gtest/gtest.h>

#include <iostream>

#include "rules/save_format.h"
#include "storage/save_file.h"
#include "storage/save_transfer.h"
#include "tests/captured_stream.h"
#include "tests/file_helpers.h"
#include "tests/save_records.h"
#include "tests/storage_fixture.h"

namespace {

// The header line and eleven numbers. The first three match the counters(50, 2, 1) that SetUp puts
// into progress, so disk and memory agree before a test begins and a change to either shows.
const std::string kSlotFile = "PULPSLING_SAVE_1\n50\n2\n1\n0\n0\n0\n0\n0\n0\n0\n0\n";

struct Imported {
    bool taken = false;
    std::string out, err;
};

}  // namespace

class SaveTransfer : public Storage {
protected:
    void SetUp() override {
        Storage::SetUp();
        // The slot is set before getSavePath is called, because the path follows from it: slot 3
        // is save-slot-3.dat. The other way round, the file would lie in another slot than the one
        // the import replaces.
        saves.activeSlot = 3;
        writeFile(getSavePath(saves), kSlotFile);
        progress = counters(50, 2, 1);
    }
    // Works on the fixture's own progress and helpers, which importIntoActiveSlot changes in
    // place, so a test looks at them after the call. Both streams are captured first, so that a
    // line on the wrong stream is noticed too.
    Imported import(const PickedFile& file) {
        Imported result;
        captureLines(std::cout);
        captureLines(std::cerr);
        result.taken = importIntoActiveSlot(saves, file, progress, helpers, 1000);
        result.out = capturedLines(std::cout);
        result.err = capturedLines(std::cerr);
        return result;
    }
};

TEST_F(SaveTransfer, AFileThatIsNotASoundSaveIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        PickedFile file;
        std::string line;
    };
    // The wording tells how far a file got. Without the header it is "not a save file"; with the
    // header but a missing or unreadable number it is "not a whole save file". Values out of
    // range, which loading a slot would repair (-5 to 0, 500 to 100), are refused here. A line
    // break in the name is shown as "?", so the refusal stays one line.
    const Case cases[] = {
        {"empty", {"empty.dat", ""}, "Import refused: empty.dat is not a save file; nothing was changed.\n"},
        {"a picture",
         {"yorl.png", "\x89PNG\r\n\x1a\n...."},
         "Import refused: yorl.png is not a save file; nothing was changed.\n"},
        {"cut short",
         {"short.dat", "PULPSLING_SAVE_1\n12\n"},
         "Import refused: short.dat is not a whole save file; nothing was changed.\n"},
        {"a counter that is no number",
         {"bad.dat", "PULPSLING_SAVE_1\n12\nlots\n0\n"},
         "Import refused: bad.dat is not a whole save file; nothing was changed.\n"},
        {"values a save cannot have",
         {"edited.dat", "PULPSLING_SAVE_1\n-5\n500\n0\n0\n0\n0\n0\n0\n0\n0\n0\n"},
         "Import refused: edited.dat holds values a save cannot have (points below 0 read as 0, kids above 100 "
         "read as 100); nothing was changed.\n"},
        {"too large",
         {"huge.dat", "", true},
         "Import refused: huge.dat is too large to be a save file; nothing was changed.\n"},
        {"a name that would break the line",
         {"two\nlines\r.dat", "not a save"},
         "Import refused: two?lines?.dat is not a save file; nothing was changed.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Imported result = import(c.file);
        EXPECT_FALSE(result.taken);
        EXPECT_EQ(result.err, c.line);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(readFile(getSavePath(saves)), kSlotFile);
        EXPECT_EQ(progress, counters(50, 2, 1));
        // Counts the entries of the saves folder. The slot file is the one expected; an import
        // that moved it aside or left a temporary file would make two.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saveFolder / "saves"), {}), 1)
            << "no other file is written or moved aside";
    }
}

TEST_F(SaveTransfer, ASoundSaveBecomesTheActiveSlotAndIsPlayed) {
    // A file from a system with CR LF line ends, as a player may have kept it.
    const Imported result = import({"kept.dat", "PULPSLING_SAVE_1\r\n4242\n3\n2\n1\n1\n2\n0\n0\n0\n0\n0\n"});
    ASSERT_TRUE(result.taken) << result.err;
    EXPECT_EQ(result.out, "Imported kept.dat into slot 3.\nSave loaded! Points: 4242, helpers: 3, speed upgrades: 2\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(progress.points, 4242);
    EXPECT_EQ(helpers.size(), 3u) << "the kids throw from now on";
    // Compared with formatSave and not with the picked bytes: the slot is written anew in the
    // game's own form, so the CR of the picked file does not reach it.
    EXPECT_EQ(readFile(getSavePath(saves)), formatSave(progress));
    EXPECT_EQ(parseSave(readFile(getSavePath(saves))).progress, progress);
}

TEST_F(SaveTransfer, ADamagedSlotFileIsKeptBeforeAnImportReplacesIt) {
    writeFile(getSavePath(saves), "garbage\n");
    captureLines(std::cerr);
    // Loaded into a Progress of its own, so the fixture's counters stay as SetUp left them and the
    // 7 at the end can come from the import alone.
    Progress loaded;
    loadGame(saves, loaded);  // reports it and marks it to be kept
    capturedLines(std::cerr);
    const Imported result = import({"good.dat", "PULPSLING_SAVE_1\n7\n0\n0\n"});
    ASSERT_TRUE(result.taken) << result.err;
    EXPECT_EQ(readFile(saveFolder / "saves" / "save-slot-3.dat.rejected-1"), "garbage\n");
    EXPECT_EQ(progress.points, 7);
}

TEST_F(SaveTransfer, ACopyThatDoesNotSaveTakesNoImport) {
    // The slot file could still be written here; the text in notSaving is what stops the import,
    // and that same text is the line the player gets.
    saves.notSaving = "Progress is not being saved: another copy of the game is using /saves";
    const Imported result = import({"good.dat", "PULPSLING_SAVE_1\n7\n0\n0\n"});
    EXPECT_FALSE(result.taken);
    EXPECT_EQ(result.err, saves.notSaving + "\n");
    EXPECT_EQ(progress, counters(50, 2, 1));
    EXPECT_EQ(readFile(getSavePath(saves)), kSlotFile);
}

TEST_F(SaveTransfer, OnADesktopNothingIsOfferedAndExportSaysSo) {
    // The saves folder is the player's own there: the panel shows no EXPORT or IMPORT.
    EXPECT_FALSE(filesCarriedByHand());
    captureLines(std::cerr);
    EXPECT_FALSE(exportActiveSlot(saves, progress));
    EXPECT_EQ(capturedLines(std::cerr), "Export failed: the download could not be offered.\n");
}

TEST_F(SaveTransfer, ASaveThatFailsStillLetsTheProgressBeOffered) {
    // A storage that keeps nothing more is when the player needs the download most.
    std::filesystem::remove(getSavePath(saves));
    std::filesystem::create_directory(getSavePath(saves));  // no file can take its place
    captureLines(std::cerr);
    EXPECT_FALSE(exportActiveSlot(saves, progress));  // offered nowhere on a desktop
    const std::string err = capturedLines(std::cerr);
    // Both failures return false, so the lines have to tell them apart: the failed save is
    // reported first, and the export line at the end shows that the export was still tried.
    EXPECT_NE(err.find("Save failed"), std::string::npos) << err;
    EXPECT_TRUE(err.ends_with("Export failed: the download could not be offered.\n")) << err;
}
