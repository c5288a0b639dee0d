// The record view, one press from the customization view, and the AWAY EARNINGS choice on the
// options view beside it; and the record kept as play goes: throws, points, purchases, NEW SAVE and the notices.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/milestones.h"
#include "app/window_size.h"
#include "screens/fullscreen.h"
#include "screens/play_press.h"
#include "screens/play_screen.h"
#include "screens/record_keeping.h"
#include "screens/record_view.h"
#include "storage/record_file.h"
#include "storage/settings_file.h"
#include "tests/file_helpers.h"
#include "tests/title_fixture.h"

namespace {

// Compares the start of each line and no more, so a caller can leave out an ending it does not
// want to fix.
bool anyLineStarts(const std::vector<TextLine>& lines, const std::string& start) {
    for (const TextLine& line : lines) {
        if (line.text.rfind(start, 0) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Works on the title screen with a visit in progress. Each test chooses the view in visit.view,
// sends presses or keys, and runs a frame before it looks at the view again.
class RecordView : public TitleVisitScreen {
protected:
    void pressButton(MenuView view, TitleAction action) {
        // The layout is made anew for each press, as the views and their labels change between
        // presses. Its size has to be that of the window the press lands in, or the press would
        // miss the button.
        const TitleLayout layout = layoutTitle(title(), 960, 540);
        const SDL_FRect r = titleButton(layout, view, action).rect;
        pressAt(r.x + r.w / 2.0f, r.y + r.h / 2.0f);
        releaseAt(r.x + r.w / 2.0f, r.y + r.h / 2.0f);
        frame(now += 16);
    }
    // The frames' clock in milliseconds, moved on by 16 before each frame so that time never
    // stands still or runs backwards.
    Uint64 now = 1016;
};

TEST_F(RecordView, OnePressFromCustomizationAndBackAgain) {
    visit.view = MenuView::Customization;
    pressButton(MenuView::Customization, TitleAction::Record);
    EXPECT_EQ(visit.view, MenuView::Record);
    key(SDLK_ESCAPE);
    frame(now += 16);
    EXPECT_EQ(visit.view, MenuView::Customization) << "back where it was reached from";
    pressButton(MenuView::Customization, TitleAction::Record);
    pressButton(MenuView::Record, TitleAction::Back);
    EXPECT_EQ(visit.view, MenuView::Customization);
}

TEST_F(RecordView, KeysReachItAndLeaveIt) {
    visit.view = MenuView::Customization;
    const TitleLayout layout = layoutTitle(title(), 960, 540);
    // The rows may belong to the layout, so the layout is kept in a variable that lives as long as
    // they are used.
    const std::vector<TitleButton>& rows = titleButtons(layout, MenuView::Customization);
    int record = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        record = rows[i].action == TitleAction::Record ? static_cast<int>(i) : record;
    }
    // -1 means the view has no such button; the test stops here rather than use it as the focus.
    ASSERT_GE(record, 0);
    key(SDLK_TAB);  // the first key shows the focus
    frame(now += 16);
    // The focus is put on the button directly, so the test does not depend on how many presses of
    // Tab lead there. The index has a meaning only together with the view set on the next line.
    visit.focus = record;
    visit.focusView = MenuView::Customization;
    key(SDLK_RETURN);
    frame(now += 16);
    EXPECT_EQ(visit.view, MenuView::Record);
    key(SDLK_RETURN);  // the focus comes to the view's first button, its BACK
    frame(now += 16);
    EXPECT_EQ(visit.view, MenuView::Customization);
    visit.view = MenuView::Record;
    key(SDLK_ESCAPE);
    frame(now += 16);
    EXPECT_EQ(visit.view, MenuView::Customization);
}

TEST_F(RecordView, ShowsTheSlotsStatisticsAndMilestonesAtTheLeastSizeAndAt1080p) {
    // Chosen so that the lines below need working out: 1,200 of 1,520 is 78.9, shown as 79%; a run
    // of 38 is 12 short of 50; 5,410 points are 4,590 short of 10,000; and 11,520,000 ms are 3 h
    // 12 min.
    Statistics& stats = game->record.record.stats;
    stats.thrown = 1520;
    stats.hits = 1200;
    stats.misses = 320;
    stats.longestHitRun = 38;
    stats.pointsEarned = 5410;
    stats.playedMs = (3 * 3600 + 12 * 60) * 1000;
    stats.startedAt = 1'767'225'600;
    // Marks the milestones these figures reach. Without it "First hit" would not be ticked, since
    // the statistics were set by hand and not counted in play.
    reachMilestones(game->record.record.reached, stats, game->world.progress);
    for (const SDL_Point size : {SDL_Point{kMinimumWindowWidth, kMinimumWindowHeight}, SDL_Point{1920, 1080}}) {
        useScale(1.0f, size.x, size.y);
        const TitleLayout layout = layoutTitle(title(), size.x, size.y);
        const std::vector<TextLine>& lines = layout.lines[static_cast<std::size_t>(MenuView::Record)];
        for (const char* start : {"RECORD OF SLOT 1", "MILESTONES: ", "TOMATOES THROWN: 1,520", "HITS: 1,200",
                                  "MISSES: 320", "HIT RATE: 79%", "MOST HITS IN A ROW: 38", "POINTS EARNED: 5,410",
                                  "TIME PLAYED: 3 h 12 min", "STARTED: 2026-", "[X] First hit",
                                  "[ ] 50 hits in a row: 12 to go", "[ ] 10,000 points: 4,590 to go"}) {
            EXPECT_TRUE(anyLineStarts(lines, start)) << start << " at " << size.x << " by " << size.y;
        }
        const std::size_t milestoneLines = static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [](const TextLine& line) { return line.text.starts_with("["); }));
        // At the least size 13 milestones fit above BACK; a change to the row height or to the
        // lines before them moves this number.
        EXPECT_EQ(milestoneLines, size.y == 1080 ? kMilestoneCount : 13u) << "all of them where there is room";
        const SDL_FRect back = titleButton(layout, MenuView::Record, TitleAction::Back).rect;
        for (const TextLine& line : lines) {
            // The width and height of the drawn text, added to the line's left and top edge to
            // find where it ends.
            const SDL_FPoint ink = measureText(game->draw, line.text);
            EXPECT_GE(line.x, 0.0f) << line.text;
            EXPECT_LE(line.x + ink.x, static_cast<float>(size.x)) << line.text;
            EXPECT_LE(line.y + ink.y, back.y) << line.text << ": above BACK";
        }
        visit.view = MenuView::Record;
        visit.picture = TitlePicture::Lost;
        frame(now += 16);
        EXPECT_TRUE(titleDrew(visit));
        // The size is part of the name, so the second picture does not replace the first.
        savePng("record-view-" + std::to_string(size.x) + "x" + std::to_string(size.y));
    }
}

TEST_F(RecordView, AwayEarningsIsAChoiceOffUntilChosenAndRemembered) {
    const std::filesystem::path settingsFile = saveFolder / "saves" / "settings.txt";
    EXPECT_FALSE(game->settings.awayEarnings);
    visit.view = MenuView::Customization;
    pressButton(MenuView::Customization, TitleAction::Options);
    ASSERT_EQ(visit.view, MenuView::Options);
    // The options view's row whose label says AWAY EARNINGS.
    const auto away = [&] {
        // Laid out again on every call, because each press changes the label being looked for. The
        // button is returned by value, as the layout ends with the call.
        const TitleLayout layout = layoutTitle(title(), 960, 540);
        for (const TitleButton& row : titleButtons(layout, MenuView::Options)) {
            if (row.button.label.starts_with("AWAY EARNINGS: ")) {
                return row.button;
            }
        }
        // An ASSERT cannot be used in a function that returns a value, so the failure is noted and
        // an empty button is handed back.
        ADD_FAILURE() << "no AWAY EARNINGS on the options view";
        return Button{};
    };
    const auto pressAway = [&] {
        const SDL_FRect r = away().rect;
        pressAt(r.x + r.w / 2.0f, r.y + r.h / 2.0f);
        releaseAt(r.x + r.w / 2.0f, r.y + r.h / 2.0f);
        frame(now += 16);
    };
    EXPECT_EQ(away().label, "AWAY EARNINGS: OFF");
    pressAway();
    EXPECT_TRUE(game->settings.awayEarnings);
    // The whole file is compared: a press must write the new choice at once and leave the other
    // settings as they were.
    EXPECT_EQ(readFile(settingsFile), "sound=on\nvolume=100\nslot=1\nfullscreen=off\naway=on\n");
    EXPECT_EQ(away().label, "AWAY EARNINGS: ON");
    pressAway();
    EXPECT_EQ(readFile(settingsFile), "sound=on\nvolume=100\nslot=1\nfullscreen=off\naway=off\n");
    // Read back from the file, as the next start would, and not taken from the settings in memory.
    EXPECT_FALSE(loadSettings(game->saves).awayEarnings);
}

// Plays real frames on a game with its slot's record open. The base sets the game up first; then
// the record is opened, what that said is dropped so the tests can compare the log exactly, and
// the play clock is set to the same 1000 as `now`, so that the first frame counts 16 ms.
class RecordInPlay : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        openSlotRecord(recordKeepingOf(*game), 1000);
        takeUnshownLines(game->log);
        rearmPlayClock(*game, 1000);
        enterPlay(*game);
    }
    std::string run(Uint64 until) {
        testing::internal::CaptureStdout();
        // Runs whole frames until the clock reaches `until`, which it may pass by less than a
        // frame; run(now + 16) is exactly one.
        while (now < until) {
            playFrame(*game, now += 16, eventSource());
        }
        return testing::internal::GetCapturedStdout();
    }
    // Looked up on each call, so after NEW SAVE it gives the statistics of the record then in use.
    Statistics& stats() { return game->record.record.stats; }
    // Reads the file of slot 1, whichever slot is active. An unreadable file is noted as a failure
    // and gives an empty record, so the checks that follow can still run.
    PlayerRecord onDisk() {
        Message problem;
        const std::optional<PlayerRecord> read = parseRecord(readFile(getRecordPath(game->saves, 1)), problem);
        EXPECT_TRUE(read) << words(problem, Language::English);
        return read.value_or(PlayerRecord{});
    }
    Uint64 now = 1000;
};

TEST_F(RecordInPlay, ThrowsPointsAndAMilestoneToldOnScreenOnly) {
    const PlayLayout layout = layoutPlayScreen(*game);
    const SDL_FRect& yorl = layout.field.yorlBox;
    pressAt(yorl.x + yorl.w * 0.5f, yorl.y + yorl.h * 0.5f);  // on Yorl
    pressAt(5.0f, static_cast<float>(layout.h) - 5.0f);     // on the grass
    // Eleven seconds of play, time enough for both tomatoes to land and for the record to be
    // written.
    const std::string said = run(12000);
    EXPECT_EQ(stats().thrown, 2);
    EXPECT_EQ(stats().hits, 1);
    EXPECT_EQ(stats().misses, 1);
    EXPECT_EQ(stats().pointsEarned, 1);
    // From 1000 to 12000 in steps of 16 takes 688 frames, the last of them at 12008.
    EXPECT_EQ(stats().playedMs, 688 * 16) << "every frame's time";
    EXPECT_EQ(said, "Tomato Points: 1\n") << "no milestone on the streams";
    EXPECT_EQ(takeUnshownLines(game->log), (std::vector<SaidLine>{{LineKind::Info, "Milestone reached: First hit!"}}))
        << "on screen";
    EXPECT_EQ(onDisk().stats.pointsEarned, 1) << "written with the scoring save";
}

TEST_F(RecordInPlay, PurchasesAreCountedAndNewSaveStartsAFreshRecord) {
    game->world.progress.points = 100;
    // The shop has to be open before the layout is made, or it would have no rows to press.
    game->shop.open = true;
    PlayLayout layout = layoutPlayScreen(*game);
    // A copy, because the layout is replaced further down.
    const SDL_FRect hire = layout.shop.rows[0].rect;
    pressAt(hire.x + 20.0f, hire.y + 10.0f);
    run(now + 16);
    EXPECT_EQ(stats().kidsHired, 1);
    EXPECT_EQ(stats().pointsSpent, 25);
    // A single frame has passed since the press, so a purchase does not wait for the pace that
    // scoring keeps to.
    EXPECT_EQ(onDisk().stats.kidsHired, 1) << "written at once";

    game->shop.open = false;
    game->savesPanelOpen = true;
    // Laid out again now that the shop is closed and the saves panel open; the button is looked up
    // in the new controls.
    layout = layoutPlayScreen(*game);
    const SDL_FRect newSave = findControl(layout.controls, {PlayTarget::NewSave})->button.rect;
    pressAt(newSave.x + 20.0f, newSave.y + 10.0f);
    run(now + 16);
    ASSERT_EQ(game->saves.activeSlot, 2);
    EXPECT_EQ(stats().kidsHired, 0) << "a fresh record";
    EXPECT_EQ(stats().pointsSpent, 0);
    EXPECT_GT(stats().startedAt, 0) << "started now";
    EXPECT_TRUE(std::filesystem::exists(getRecordPath(game->saves, 2)));
    game->saves.activeSlot = 1;
    EXPECT_EQ(onDisk().stats.kidsHired, 1) << "the slot left keeps its own";
}

TEST_F(RecordInPlay, AwayEarningsOnlyWhenChosenAddedToldAndSavedAtOnce) {
    // Off comes first, and that pass leaves the away points at 0, so in the second pass they hold
    // one absence alone.
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen);
        game->settings.awayEarnings = chosen;
        game->world.progress = counters(10, 12, 0);
        saveGame(game->saves, game->world.progress);
        PlayerRecord hourAgo = game->record.record;
        // Set by the real clock, because openSlotRecord is handed no wall clock moment; it gets
        // the tick alone.
        hourAgo.savedAt = wallClockNow() - 3600;
        writeFile(getRecordPath(game->saves, 1), formatRecord(hourAgo));
        Progress loaded;
        testing::internal::CaptureStdout();
        loadGame(game->saves, loaded);
        game->world.progress = loaded;
        // The away points are added here, after the load has printed its line, so that line still
        // says 10 points.
        openSlotRecord(recordKeepingOf(*game), now);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Save loaded! Points: 10, helpers: 12, speed upgrades: 0\n")
            << "the load's line holds the file's figures";
        // 12 kids for 3,600,000 ms at a throw each 1,800 ms: 24,000 points.
        const int earned = chosen ? 12 * 3600 * 1000 / 1800 : 0;
        // The real clock may move on between writing the record and opening it. A second is worth
        // 12 / 1.8, or 6.7 points, so a margin of 12 allows for one. With the choice off nothing
        // may be added at all.
        EXPECT_NEAR(game->world.progress.points, 10 + earned, chosen ? 12 : 0);
        EXPECT_NEAR(static_cast<double>(stats().pointsAway), earned, chosen ? 12 : 0);
        Progress saved;
        // Read from the save file again: the points must be there without a frame having been
        // played.
        loadGame(game->saves, saved);
        EXPECT_EQ(saved.points, game->world.progress.points) << "saved at once";
        const std::vector<SaidLine> said = takeUnshownLines(game->log);
        bool told = false;
        for (const SaidLine& line : said) {
            // The amount is left out of the comparison because it can vary with that same second.
            told = told || line.text.rfind("While you were away for 1 h 0 min, your 12 kids earned ", 0) == 0;
        }
        EXPECT_EQ(told, chosen);
    }
}
