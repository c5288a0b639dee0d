// The SAVE and SAVES buttons and the save-slot panel.
#include <gtest/gtest.h>

#include <iostream>
#include <sys/stat.h>

#include <fstream>

#include "app/window_size.h"
#include "screens/play_layout.h"
#include "screens/play_screen.h"
#include "storage/open_saves.h"
#include "storage/save_file.h"
#include "rules/save_format.h"
#include "screens/save_slots.h"
#include "tests/captured_stream.h"
#include "tests/harness.h"
#include "tests/unprivileged.h"

namespace {

// Puts a save on disk without going through saveGame, so a test can set up slots the running game
// knows nothing about. The text is the header, three counter lines and eight look lines;
// "50\n2\n1\n" stands for 50 points, 2 helpers and 1 speed upgrade. The default looks are all
// zero: classic, with none bought.
void writeSave(const SaveStore& saves, int slot, const std::string& counters,
               const std::string& skins = "0\n0\n0\n0\n0\n0\n0\n0\n") {
    const std::filesystem::path path = getSavePathForSlot(saves, slot);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "PULPSLING_SAVE_1\n" << counters << skins;
}

// A file that cannot be opened reads as an empty string, so comparing with the expected text also
// shows that the file exists.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Centre of slot i's button, and of NEW SAVE, in a 960 by 540 window.
float slotX(int i) { return 300.0f + 20.0f + 108.0f * static_cast<float>((i - 1) % 3) + 50.0f; }
// The slots stand three to a row, and the division is done on whole numbers before the cast. Slot
// 5 has column (5 - 1) % 3 = 1 and row (5 - 1) / 3 = 1, so its centre is x = 300 + 20 + 108 + 50 =
// 478 and y = 128 + 50 + 48 + 20 = 246.
float slotY(int i) { return 128.0f + 50.0f + 48.0f * static_cast<float>((i - 1) / 3) + 20.0f; }
constexpr float kNewSaveX = 480.0f, kNewSaveY = 128.0f + 205.0f + 21.0f;
// The buttons of the top bar share one height. SAVES turns into CLOSE in the same place while the
// panel is open, so kSavesX serves for both.
constexpr float kSavesX = 640.0f, kSaveX = 530.0f, kTopY = 34.0f;

}  // namespace

// Plays the game through its real input path: a click made with pressAt takes effect in the next
// frame(), which runs one playFrame at the given time and returns what it printed. Tests then look
// at the game's state, the files on disk and the button labels.
class SaveSlots : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        // Gives the clock a known start, so that a first frame at 1016 comes 16 ticks after the
        // last one.
        game->world.clock.lastTick = 1000;
    }
    // Captures standard output alone; a test that expects error messages has to capture std::cerr
    // itself before calling this.
    std::string frame(Uint64 now) {
        captureLines(std::cout);
        playFrame(*game, now, eventSource());
        return capturedLines(std::cout);
    }
    // Calls markSlots afresh, so these labels show the disk as it is now, whether or not the panel
    // is open. NEW SAVE is among the controls too and is left out by its target.
    std::vector<std::string> labels() {
        std::vector<PlayControl> controls;
        addSavesPanelButtons(controls, layoutSavesPanel(960.0f, 540.0f, false), markSlots(game->saves));
        std::vector<std::string> out;
        for (const PlayControl& c : controls)
            if (c.id.target == PlayTarget::Slot)
                out.push_back(c.button.label);
        return out;
    }
};

// The star marks the slot being played, not a saved one: slot 1 has it before any file exists. It
// therefore still counts as free, and NEW SAVE takes it.
TEST_F(SaveSlots, FirstRunMarksOnlyTheActiveSlotAndNewSavePicksIt) {
    EXPECT_EQ(labels(), (std::vector<std::string>{"SLOT 1 *", "SLOT 2", "SLOT 3", "SLOT 4", "SLOT 5", "SLOT 6",
                                                  "SLOT 7", "SLOT 8", "SLOT 9"}));
    pressAt(kSavesX, kTopY);
    EXPECT_EQ(frame(1016), "");
    EXPECT_TRUE(game->savesPanelOpen);
    savePng("save-slot-panel");
    pressAt(kNewSaveX, kNewSaveY);
    EXPECT_EQ(frame(1032), "Created new save in slot 1!\n");
    EXPECT_EQ(game->saves.activeSlot, 1);
    // Three zero counters and eight zero look lines follow the header, eleven in all.
    EXPECT_EQ(readAll(getSavePathForSlot(game->saves, 1)), "PULPSLING_SAVE_1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
    EXPECT_FALSE(game->savesPanelOpen);
}

// Slot 2 is both saved and active and shows the star alone, so the active mark takes the place of
// the plus.
TEST_F(SaveSlots, MarkersShowSavedAndActiveSlots) {
    writeSave(game->saves, 1, "1\n0\n0\n");
    writeSave(game->saves, 2, "1\n0\n0\n");
    game->saves.activeSlot = 2;
    const std::vector<std::string> l = labels();
    EXPECT_EQ(l[0], "SLOT 1 +");
    EXPECT_EQ(l[1], "SLOT 2 *");
    EXPECT_EQ(l[2], "SLOT 3");
}

TEST_F(SaveSlots, NewSaveTakesTheLowestFreeSlotAndStartsEmpty) {
    for (int s = 1; s <= 3; ++s)
        writeSave(game->saves, s, "50\n2\n1\n");
    // The running game gets points, helpers and a robot that is bought and worn, so that each
    // reset checked below has something to clear.
    game->world.progress = counters(50, 2, 1);
    game->world.helpers = {Helper{5000, 0}, Helper{5250, 0}};
    game->world.progress.skins.bought[lookIndex(HelperSkin::Robot)] = true;
    game->world.progress.skins.helper = HelperSkin::Robot;
    game->savesPanelOpen = true;
    pressAt(kNewSaveX, kNewSaveY);
    EXPECT_EQ(frame(1016), "Created new save in slot 4!\n");
    EXPECT_EQ(game->saves.activeSlot, 4);
    EXPECT_EQ(game->world.progress.points, 0);
    // The helpers with their throw times are kept apart from progress.helperCount, so a new save
    // has to clear both or the old kids would go on throwing.
    EXPECT_TRUE(game->world.helpers.empty());
    EXPECT_EQ(game->world.progress.skins.helper, HelperSkin::Classic);
    EXPECT_FALSE(game->world.progress.skins.bought[lookIndex(HelperSkin::Robot)]);
    EXPECT_EQ(readAll(getSavePathForSlot(game->saves, 4)), "PULPSLING_SAVE_1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
    const std::vector<std::string> l = labels();
    EXPECT_EQ(l[3], "SLOT 4 *");
    EXPECT_EQ(l[0], "SLOT 1 +");
    EXPECT_EQ(l[2], "SLOT 3 +");
}

// With no free slot the request is refused and nothing else changes: slot 1 stays active, and the
// panel stays open so the player can pick a slot instead.
TEST_F(SaveSlots, AllNineTakenLeavesThePanelOpen) {
    for (int s = 1; s <= 9; ++s)
        writeSave(game->saves, s, "1\n0\n0\n");
    game->savesPanelOpen = true;
    pressAt(kNewSaveX, kNewSaveY);
    EXPECT_EQ(frame(1016), "All 9 save slots are occupied!\n");
    EXPECT_TRUE(game->savesPanelOpen);
    EXPECT_EQ(game->saves.activeSlot, 1);
}

TEST_F(SaveSlots, SelectingASlotLoadsItAndSchedulesItsKids) {
    writeSave(game->saves, 5, "300\n3\n2\n", "0\n1\n2\n0\n0\n0\n0\n0\n");
    game->savesPanelOpen = true;
    pressAt(slotX(5), slotY(5));
    const std::string out = frame(4000);
    EXPECT_EQ(out, "Save loaded! Points: 300, helpers: 3, speed upgrades: 2\nSelected save slot 5!\n");
    EXPECT_EQ(game->saves.activeSlot, 5);
    EXPECT_EQ(game->world.progress.points, 300);
    EXPECT_EQ(game->world.progress.skins.helper, HelperSkin::Robot);
    ASSERT_EQ(game->world.helpers.size(), 3u);
    // The throws are staggered from the moment of loading. The frame runs at 4000, so the first
    // kid throws at 4000 + 1000 = 5000 and each of the others 250 after the one before, not all at
    // once.
    EXPECT_EQ(game->world.helpers[0].nextThrowAt, 5000u);
    EXPECT_EQ(game->world.helpers[1].nextThrowAt, 5250u);
    EXPECT_EQ(game->world.helpers[2].nextThrowAt, 5500u);
    EXPECT_FALSE(game->savesPanelOpen);
}

// Selecting an empty slot clears the counters, the kids and the looks of the game played before.
// No file is made, so the slot goes on counting as free until something is saved in it.
TEST_F(SaveSlots, SelectingAnEmptySlotStartsFreshWithoutWritingIt) {
    game->world.progress = counters(80, 2, 0);
    game->world.helpers = {Helper{5000, 0}, Helper{5250, 0}};
    game->world.progress.skins.bought[lookIndex(YorlSkin::Witch)] = true;
    game->world.progress.skins.yorl = YorlSkin::Witch;
    game->savesPanelOpen = true;
    pressAt(slotX(6), slotY(6));
    EXPECT_EQ(frame(1016), "Selected save slot 6!\n");
    EXPECT_EQ(game->world.progress.points, 0);
    EXPECT_EQ(game->world.progress.helperCount, 0);
    EXPECT_TRUE(game->world.helpers.empty());
    EXPECT_EQ(game->world.progress.skins.yorl, YorlSkin::Classic);
    EXPECT_FALSE(game->world.progress.skins.bought[lookIndex(YorlSkin::Witch)]);
    EXPECT_FALSE(std::filesystem::exists(getSavePathForSlot(game->saves, 6)));
}

TEST_F(SaveSlots, SaveButtonWritesTheActiveSlot) {
    game->world.progress = counters(12, 0, 0);
    pressAt(kSaveX, kTopY);
    EXPECT_EQ(frame(1016), "Saved slot 1!\n");
    // The header with its line end is 17 characters and "12\n" is 3, hence 20. Including the line
    // end rules out a longer number that merely begins with 12.
    EXPECT_EQ(readAll(getSavePathForSlot(game->saves, 1)).substr(0, 20), "PULPSLING_SAVE_1\n12\n");
}

// All three clicks are handled in one frame, and each would do something if it got through: a
// click on the field throws a tomato, and one on SHOP opens the shop.
TEST_F(SaveSlots, TheOpenPanelTakesEveryOtherClick) {
    game->savesPanelOpen = true;
    pressAt(310.0f, 140.0f);  // inside the panel, on no button
    pressAt(100.0f, 450.0f);  // the field
    pressAt(850.0f, kTopY);   // SHOP
    EXPECT_EQ(frame(1016), "");
    EXPECT_TRUE(game->world.tomatoes.empty());
    EXPECT_FALSE(game->shop.open);
    EXPECT_TRUE(game->savesPanelOpen);
    pressAt(kSavesX, kTopY);  // CLOSE
    frame(1032);
    EXPECT_FALSE(game->savesPanelOpen);
}

TEST_F(SaveSlots, AnyEntryCountsAsTakenAndBrokenPathsDoNotStopTheProbe) {
    // Neither the stream nor create_symlink makes missing parent folders, so "saves" has to be
    // there first.
    std::filesystem::create_directories(saveFolder / "saves");
    EXPECT_FALSE(saveSlotOccupied(game->saves, 2));
    // A single "x" is no valid save, yet the slot is taken: the question is whether an entry
    // exists, not whether it can be loaded. That keeps NEW SAVE from choosing a slot with a
    // damaged file in it.
    std::ofstream(getSavePathForSlot(game->saves, 2)) << "x";
    EXPECT_TRUE(saveSlotOccupied(game->saves, 2));
    std::filesystem::create_symlink(saveFolder / "nowhere", getSavePathForSlot(game->saves, 3));
    EXPECT_TRUE(saveSlotOccupied(game->saves, 3)) << "a dangling link is still an entry";
    // A path through a plain file fails with "not a directory": that slot is simply absent.
    const SaveStore throughAFile{getSavePathForSlot(game->saves, 2), 1};
    EXPECT_FALSE(saveSlotOccupied(throughAFile, 3));
}

// A plain file in the folder's place makes the save fail for root as well, which permission bits
// would not do.
TEST_F(SaveSlots, SuccessIsReportedOnlyAfterTheFileWasWritten) {
    // A plain file where the saves folder should be: no one can save there.
    std::ofstream(saveFolder / "saves") << "not a folder";
    pressAt(kSaveX, kTopY);
    captureLines(std::cerr);
    EXPECT_EQ(frame(1016), "") << "no \"Saved slot 1!\" after a failed save";
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test; the system's own wording after it is left open.
    EXPECT_EQ(capturedLines(std::cerr).rfind("Save failed: ", 0), 0u);

    game->savesPanelOpen = true;
    pressAt(kNewSaveX, kNewSaveY);
    captureLines(std::cerr);
    EXPECT_EQ(frame(1032), "") << "no \"Created new save\" after a failed save";
    const std::string err = capturedLines(std::cerr);
    // The leading line break requires another line before this one, so the cause of the failure
    // has to be printed ahead of its consequence.
    EXPECT_NE(err.find("\nCould not create a new save in slot 1; still playing slot 1.\n"), std::string::npos) << err;
    EXPECT_TRUE(game->savesPanelOpen);
}

TEST_F(SaveSlots, ASlotThatCouldNotBeReadHoldsBackNoOtherSlot) {
    const std::filesystem::path damaged = getSavePathForSlot(game->saves, 1);
    std::filesystem::create_directories(damaged.parent_path());
    std::ofstream(damaged) << "not a save at all";
    captureLines(std::cerr);
    // Loading comes first, so the store has already met the damaged file in slot 1 when the new
    // save is asked for. The file still counts as an entry, which is why NEW SAVE goes on to slot
    // 2.
    loadGame(game->saves, game->world.progress);
    EXPECT_EQ(capturedLines(std::cerr), "Save file format not recognized. Starting fresh.\n");

    game->savesPanelOpen = true;
    pressAt(kNewSaveX, kNewSaveY);
    // This capture runs over both frames and is read after the second, so it covers creating slot
    // 2 as well as saving to it.
    captureLines(std::cerr);
    EXPECT_EQ(frame(1016), "Created new save in slot 2!\n");
    EXPECT_EQ(readAll(getSavePathForSlot(game->saves, 2)), formatSave(Progress{}));
    game->world.progress.points = 3;
    pressAt(kSaveX, kTopY);
    EXPECT_EQ(frame(1032), "Saved slot 2!\n");
    EXPECT_EQ(capturedLines(std::cerr), "") << "slot 1's trouble stays with slot 1";
    EXPECT_EQ(readAll(damaged), "not a save at all") << "never written, never moved";
    EXPECT_EQ(readAll(getSavePathForSlot(game->saves, 2)), formatSave(counters(3, 0, 0)));
}

// The slot is probed before anything is written: slot 1 is taken, so slot 2 is tried and its file
// cannot be made. The points, the kids and the active slot may change only once the new file is on
// disk.
TEST_F(SaveSlots, ANewSaveThatCannotBeWrittenLeavesThePlayerWhereTheyWere) {
    writeSave(game->saves, 1, "40\n1\n0\n");
    chmod((saveFolder / "saves").c_str(), 0755);  // only root may add a file: the new slot fails
    const std::filesystem::path err = saveFolder / "stderr.txt";
    const int status = runUnprivileged(err, [&] {
        // makeNewSave works directly on these two objects, so comparing them afterwards shows
        // whether a failed attempt had already begun to reset them.
        Progress progress = counters(40, 1, 0);
        std::vector<Helper> helpers(1);
        const bool made = makeNewSave(game->saves, progress, helpers);
        return !made && game->saves.activeSlot == 1 && progress == counters(40, 1, 0) && helpers.size() == 1 ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "still slot 1, with its points and its kid";
    EXPECT_EQ(readAll(err),
              "Could not open save file for writing.\n"
              "Could not make a new file beside " +
                  getSavePathForSlot(game->saves, 2).string() +
                  ": Permission denied\n"
                  "Could not create a new save in slot 2; still playing slot 1.\n");
    EXPECT_FALSE(std::filesystem::exists(getSavePathForSlot(game->saves, 2)));
}

// Switching slots replaces the progress in memory, so it has to wait until the active slot is
// safely written. Here 55 points exist in memory, slot 1's file still says 40, and moving to slot
// 2 would replace them with 7.
TEST_F(SaveSlots, ASlotWhoseNewestSaveFailedIsNotLeftUntilItIsWritten) {
    writeSave(game->saves, 1, "40\n0\n0\n");
    writeSave(game->saves, 2, "7\n0\n0\n");
    std::filesystem::create_directories(saveFolder / "data");
    const std::filesystem::path err = saveFolder / "stderr.txt";
    const int status = runUnprivileged(err, [&] {
        // The folder became read-only after the last good save: the points since are only here.
        Progress progress = counters(55, 0, 0);
        std::vector<Helper> helpers;
        // The order matters: the failed saveGame leaves slot 1 with unsaved points, and
        // selectSaveSlot must then refuse to leave it. Either call succeeding ends the body with
        // 1.
        if (saveGame(game->saves, progress) || selectSaveSlot(game->saves, 2, progress, helpers, 1000) ||
            game->saves.activeSlot != 1 || progress != counters(55, 0, 0)) {
            return 1;
        }
        // Slot 3 is free, but a new save would drop the same 55 points, so this way out has to be
        // refused too.
        return makeNewSave(game->saves, progress, helpers) || game->saves.activeSlot != 1 ? 2 : 0;
    });
    EXPECT_EQ(status, 0);
    // The open failure appears three times: once for the save itself and once for each attempt to
    // leave, which tries slot 1 again first. The detailed reason is printed with the first failure
    // and not repeated.
    EXPECT_EQ(readAll(err),
              "Could not open save file for writing.\n"
              "Could not make a new file beside " +
                  getSavePathForSlot(game->saves, 1).string() +
                  ": Permission denied\n"
                  "Could not open save file for writing.\n"
                  "Could not save slot 1; still playing it.\n"
                  "Could not open save file for writing.\n"
                  "Could not save slot 1; still playing it.\n");
}

TEST_F(SaveSlots, AFolderPathTooLongForTheSlotsIsReportedAsSuch) {
    std::string deep = saveFolder.string();
    // Linux limits a whole path to 4096 bytes, counting the closing null. Each step adds 201
    // characters, and a name of 200 stays below the usual limit of 255, so it is the total length
    // that fails. From 4090 on, adding "/saves/" and a file name goes over the limit.
    while (deep.size() < 4090) {
        deep += "/" + std::string(200, 'd');
    }
    SaveStore store{deep, 1};
    Progress progress;
    std::vector<Helper> helpers;
    captureLines(std::cout);
    captureLines(std::cerr);
    // No slot can be looked up here, so the search finds no free one. That must be told apart from
    // nine slots that are really taken, or the player would be given the wrong reason.
    EXPECT_FALSE(makeNewSave(store, progress, helpers));
    EXPECT_EQ(capturedLines(std::cout), "") << "not \"All 9 save slots are occupied!\"";
    EXPECT_EQ(capturedLines(std::cerr), "Save failed: File name too long\n");
}

TEST_F(SaveSlots, OneCopyPerSavesFolder) {
    // This store has to stay alive through the test, because it is what keeps the folder in use
    // for the second one.
    SaveStore first = openSaveStore(saveFolder, {}, nullptr);
    EXPECT_EQ(first.notSaving, "");
    captureLines(std::cerr);
    SaveStore second = openSaveStore(saveFolder, {}, nullptr);
    const std::string folder = (saveFolder / "saves").string();
    EXPECT_EQ(capturedLines(std::cerr),
              "Progress is not being saved: another copy of the game is using " + folder + "\n");
    EXPECT_EQ(second.notSavingLabel, "NOT SAVING: another copy of the game is open");

    EXPECT_TRUE(saveGame(first, counters(30, 0, 0)));
    captureLines(std::cout);
    captureLines(std::cerr);
    // The three calls below are different ways to write a save: an ordinary save, one for a
    // scoring game and a new slot. None may touch the folder, and together they print the reason
    // once.
    EXPECT_FALSE(saveGame(second, counters(1, 0, 0)));
    saveScoringGame(second, counters(2, 0, 0));
    Progress progress;
    std::vector<Helper> helpers;
    EXPECT_FALSE(makeNewSave(second, progress, helpers));
    EXPECT_EQ(capturedLines(std::cout), "");
    EXPECT_EQ(capturedLines(std::cerr),
              "Progress is not being saved: another copy of the game is using " + folder + "\n");
    EXPECT_EQ(readAll(getSavePathForSlot(first, 1)), formatSave(counters(30, 0, 0))) << "the first copy's save stands";
    // The one entry is the first copy's save, so neither the refused calls nor the hold on the
    // folder leaves another file there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saveFolder / "saves"), {}), 1);

    first = SaveStore{};  // the first copy ends: the folder is free again
    EXPECT_EQ(openSaveStore(saveFolder, {}, nullptr).notSaving, "");
}

TEST_F(SaveSlots, ACopyThatDoesNotSaveSaysSoOnScreen) {
    // Somewhere in the line under the slot, a stroke of the warning's red; none without it.
    const auto redUnderTheSlotLine = [&] {
        const std::vector<Uint32> window = readWindow();  // XRGB, 960 wide
        for (int y = 84; y < 100; ++y) {
            for (int x = 15; x < 300; ++x) {
                const Uint32 c = window[static_cast<size_t>(y) * 960 + static_cast<size_t>(x)];
                // The pixel is split into red, green and blue bytes. Red has to be above 150 with
                // green below 90 and blue below 100, so white, with all three at 255, does not
                // count, and neither does black.
                if (((c >> 16) & 0xFF) > 150 && ((c >> 8) & 0xFF) < 90 && (c & 0xFF) < 100) {
                    return true;
                }
            }
        }
        return false;
    };
    frame(1016);
    // Checked before the warning is set, so that the red found later can come only from the
    // warning and not from something else drawn in that strip.
    EXPECT_FALSE(redUnderTheSlotLine());
    // Sets the two texts by hand, so the drawing is tested without a second store competing for
    // the folder.
    game->saves.notSaving = "Progress is not being saved: another copy of the game is using the folder";
    game->saves.notSavingLabel = "NOT SAVING: another copy of the game is open";
    frame(1032);
    savePng("play-not-saving");
    EXPECT_TRUE(redUnderTheSlotLine());
}

// Where the player carries saves by hand (the browser), EXPORT and IMPORT come under NEW SAVE:
// the panel keeps its top, half its height above the middle as everywhere, and grows downward,
// rising only where the window is too short to hold it. Drawn, its top edge is there.
TEST_F(SaveSlots, ThePanelWithExportAndImportKeepsItsTopAndGrowsDownward) {
    struct Case {
        int w, h;
        float top;
    };
    const Case cases[] = {
        {kMinimumWindowWidth, kMinimumWindowHeight, 500.0f / 2.0f - 142.0f},
        {960, 540, 540.0f / 2.0f - 142.0f},
        {1920, 1080, 1080.0f / 2.0f - 142.0f},
        {960, 320, 320.0f - 334.0f},  // shorter than the game allows (a tiling window manager)
    };
    const SlotMarks marks = markSlots(game->saves);
    const auto button = [](const std::vector<PlayControl>& controls, PlayTarget target, int n = 0) {
        return findControl(controls, {target, n})->button;
    };
    for (const Case& c : cases) {
        const float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
        const SavesPanelLayout plain = layoutSavesPanel(w, h, false);
        const SavesPanelLayout carrying = layoutSavesPanel(w, h, true);
        std::vector<PlayControl> controls;
        addSavesPanelButtons(controls, carrying, marks);
        const SDL_FRect& panel = carrying.panel;
        EXPECT_FLOAT_EQ(plain.panel.y, h / 2.0f - 142.0f) << c.w << " by " << c.h;
        EXPECT_FLOAT_EQ(panel.y, c.top) << c.w << " by " << c.h;
        EXPECT_FLOAT_EQ(panel.h, plain.panel.h + 50.0f);
        // The larger of the two allows for a window so short that even the plain panel passes its
        // lower edge. In the 320 row the plain panel ends at 302, so the window's 320 is the
        // limit, and -14 + 334 meets it exactly.
        EXPECT_LE(panel.y + panel.h, std::max(h, plain.panel.y + plain.panel.h)) << "in the window";
        const Button newSave = button(controls, PlayTarget::NewSave);
        for (const Button& b : {button(controls, PlayTarget::Export), button(controls, PlayTarget::Import)}) {
            // Together with the next check this keeps both buttons in the strip between NEW SAVE
            // and the footer, overlapping neither.
            EXPECT_GE(b.rect.y, newSave.rect.y + newSave.rect.h) << b.label;
            EXPECT_LE(b.rect.y + b.rect.h, carrying.footer.y) << b.label;
            EXPECT_GE(b.rect.x, panel.x);
            EXPECT_LE(b.rect.x + b.rect.w, panel.x + panel.w);
        }
        // The same 50 is built into slotY, so the slots can be clicked at the same distance from
        // the panel's top in both layouts.
        EXPECT_FLOAT_EQ(button(controls, PlayTarget::Slot, 1).rect.y - panel.y, 50.0f) << "the slots where they stand";
    }
    SDL_SetWindowSize(game->window.window, 960, 540);
    // A resize may be carried out later by the window system; waiting for it here makes sure the
    // pixels read below belong to a 960 by 540 window.
    SDL_SyncWindow(game->window.window);
    // The panel is drawn on its own on a white ground, which is what makes the pixel just above
    // its edge predictable.
    SDL_SetRenderDrawColor(game->draw.renderer, 255, 255, 255, 255);
    SDL_RenderClear(game->draw.renderer);
    const SavesPanelLayout carrying = layoutSavesPanel(960.0f, 540.0f, true);
    std::vector<PlayControl> controls;
    addSavesPanelButtons(controls, carrying, marks);
    drawSavesPanel(game->draw, carrying, controls);
    savePng("save-slot-panel-carrying-files");
    const int top = 540 / 2 - 142;
    EXPECT_EQ(pixel(480, top), (Rgba{240, 125, 155, 255})) << "the panel's edge";
    EXPECT_EQ(pixel(480, top - 1), (Rgba{255, 255, 255, 255})) << "nothing above it";
    // The top row is 270 - 142 = 128, so the last row of a panel 334 high is 128 + 334 - 1 = 461.
    EXPECT_EQ(pixel(480, top + 334 - 1), (Rgba{240, 125, 155, 255})) << "its bottom edge, 334 below";
}

// The panel's marks are asked of the disk as it opens, not on every frame it shows: a slot
// saved behind the game's back is marked once the panel opens again.
TEST_F(SaveSlots, TheDiskIsAskedAboutTheSlotsWhenThePanelOpens) {
    // Reads the label from the layout of the running game, which uses the marks the game has kept.
    // labels() would not do here, since it asks the disk itself and would show the new file at
    // once.
    const auto slotLabel = [&](int slot) {
        const PlayLayout layout = layoutPlayScreen(*game);
        const PlayControl* control = findControl(layout.controls, {PlayTarget::Slot, slot});
        // A closed panel has no such control and the search gives null; a text in its place lets
        // that state be compared like any label.
        return control != nullptr ? control->button.label : std::string("(no slot button)");
    };
    EXPECT_EQ(slotLabel(2), "(no slot button)") << "closed, the panel has no buttons";
    pressAt(kSavesX, kTopY);
    frame(1016);
    EXPECT_EQ(slotLabel(2), "SLOT 2");
    // Written past the game, with the panel already open, so the marks the game holds are now out
    // of date.
    writeSave(game->saves, 2, "5\n0\n0\n");
    frame(1032);
    EXPECT_EQ(slotLabel(2), "SLOT 2") << "not asked again while it stays open";
    pressAt(kSavesX, kTopY);  // CLOSE
    frame(1048);
    pressAt(kSavesX, kTopY);
    frame(1064);
    EXPECT_EQ(slotLabel(2), "SLOT 2 +") << "asked again as it opens";
}
