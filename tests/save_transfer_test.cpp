// IMPORT and EXPORT of the active slot, as the browser's saves panel offers them: a picked file
// is taken only when it is a whole, sound save, and anything else changes nothing at all.
#include <gtest/gtest.h>

#include "rules/save_format.h"
#include "storage/save_file.h"
#include "storage/save_transfer.h"
#include "tests/file_helpers.h"
#include "tests/harness.h"

namespace {

// Checks that an import into the active slot happens completely or not at all. The fixture writes
// this text to slot 3 and gives the game the same counters, so a change on disk or in memory shows
// against a known start. The import helper runs one import and returns its result with both output
// streams, and the tests then compare those with the slot file and the progress. Refused files,
// accepted files and a store that does not save are covered, and at the end export on a desktop.
const std::string kSlotFile = "PULPSLING_SAVE_1\n50\n2\n1\n0\n0\n0\n0\n0\n0\n0\n0\n";

struct Imported {
    bool taken = false;
    std::string out, err;
};

}  // namespace

class SaveTransfer : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        // Has to be set before getSavePath is called, which takes the slot from the store.
        game->saves.activeSlot = 3;
        writeFile(getSavePath(game->saves), kSlotFile);
        game->world.progress = counters(50, 2, 1);
    }
    Imported import(const PickedFile& file) {
        Imported result;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        // The game's own progress and helpers are handed in, so a test can look at both after the
        // call.
        result.taken = importIntoActiveSlot(game->saves, file, game->world.progress, game->world.helpers, 1000);
        result.out = testing::internal::GetCapturedStdout();
        result.err = testing::internal::GetCapturedStderr();
        return result;
    }
};

TEST_F(SaveTransfer, AFileThatIsNotASoundSaveIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        PickedFile file;
        std::string line;
    };
    // The messages tell how far a file got: no valid header, a header with missing or unreadable
    // counters, or values out of range. The values -5 and 500 could be read as 0 and 100, but an
    // import refuses them. huge.dat has no text, only the flag, and the flag goes before the
    // message for an empty file. Line ends in a name are shown as question marks.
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
    // SetUp runs once for the whole list, so each case also relies on the earlier ones having
    // changed nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Imported result = import(c.file);
        EXPECT_FALSE(result.taken);
        EXPECT_EQ(result.err, c.line);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(readFile(getSavePath(game->saves)), kSlotFile);
        EXPECT_EQ(game->world.progress, counters(50, 2, 1));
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
    EXPECT_EQ(game->world.progress.points, 4242);
    EXPECT_EQ(game->world.helpers.size(), 3u) << "the kids throw from now on";
    // The slot holds the save written anew in the game's own form and not a copy of the picked
    // bytes, so the CR after the header is gone.
    EXPECT_EQ(readFile(getSavePath(game->saves)), formatSave(game->world.progress));
    EXPECT_EQ(parseSave(readFile(getSavePath(game->saves))).progress, game->world.progress);
}

TEST_F(SaveTransfer, ADamagedSlotFileIsKeptBeforeAnImportReplacesIt) {
    writeFile(getSavePath(game->saves), "garbage\n");
    testing::internal::CaptureStderr();
    Progress progress;
    loadGame(game->saves, progress);  // reports it and marks it to be kept
    // This capture must end before import starts its own on the same stream.
    testing::internal::GetCapturedStderr();
    // Three counters without any skin lines are a whole save, whereas a header with a single
    // counter is refused as cut short.
    const Imported result = import({"good.dat", "PULPSLING_SAVE_1\n7\n0\n0\n"});
    ASSERT_TRUE(result.taken) << result.err;
    EXPECT_EQ(readFile(saveFolder / "saves" / "save-slot-3.dat.rejected-1"), "garbage\n");
    EXPECT_EQ(game->world.progress.points, 7);
}

TEST_F(SaveTransfer, ACopyThatDoesNotSaveTakesNoImport) {
    // Text in notSaving is enough to make the store refuse, so no second copy has to be opened
    // here.
    game->saves.notSaving = "Progress is not being saved: another copy of the game is using /saves";
    const Imported result = import({"good.dat", "PULPSLING_SAVE_1\n7\n0\n0\n"});
    EXPECT_FALSE(result.taken);
    EXPECT_EQ(result.err, game->saves.notSaving + "\n");
    EXPECT_EQ(game->world.progress, counters(50, 2, 1));
    EXPECT_EQ(readFile(getSavePath(game->saves)), kSlotFile);
}

TEST_F(SaveTransfer, OnADesktopNothingIsOfferedAndExportSaysSo) {
    // The saves folder is the player's own there: the panel shows no EXPORT or IMPORT.
    EXPECT_FALSE(filesCarriedByHand());
    testing::internal::CaptureStderr();
    // Even when called without a button, export returns false and reports the failure.
    EXPECT_FALSE(exportActiveSlot(game->saves, game->world.progress));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Export failed: the download could not be offered.\n");
}
