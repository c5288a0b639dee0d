// What the player sees of what the game says: every line on the notice board (merged, at most
// three, fading), a point watched landing, and the answers to presses that change nothing.
#include <gtest/gtest.h>

#include <iostream>
#include <algorithm>
#include <fstream>

#include "drawing/button.h"
#include "drawing/notice_board.h"
#include "drawing/rising_points.h"
#include "screens/pause.h"
#include "screens/save_slots.h"
#include "screens/shop_panel.h"
#include "screens/play_screen.h"
#include "storage/save_file.h"
#include "tests/captured_stream.h"
#include "tests/harness.h"

namespace {
// Drives the notice board, the rising point numbers and whole played frames, and checks what they
// keep, say and draw. The board and rising-number tests pass in their own millisecond times, so
// nothing waits on a real clock. Tests built on Answers queue a press or key, run a frame, then
// read the game's state, its board or pixels of the window. A frame posts its lines only after it
// has drawn, so looking for a notice on screen takes a second frame. The last tests lay notices
// out in a narrow column and compare the lines they break into.
SaidLine info(const char* text) { return SaidLine{LineKind::Info, text}; }

// Keeps the board's own order, oldest first, so a comparison checks position as well as wording.
// Post times are left out.
std::vector<std::string> shown(const NoticeBoard& board) {
    std::vector<std::string> texts;
    for (const Notice& notice : board.notices) {
        texts.push_back(notice.line.text);
    }
    return texts;
}
}  // namespace

TEST(NoticeBoard, KeepsTheNewestThreeAndARepeatStartsOver) {
    NoticeBoard board;
    postNotice(board, info("one"), 1000);
    postNotice(board, info("two"), 1100);
    postNotice(board, info("three"), 1200);
    // Three lines are already up, so this would push one out if it counted as new. It merges with
    // the first "one" instead, and the count stays at three.
    postNotice(board, info("one"), 1300);
    EXPECT_EQ(shown(board), (std::vector<std::string>{"two", "three", "one"})) << "a repeat moves to the bottom";
    // The oldest is now "two": the repeat at 1300 made "one" younger than both "two" and "three".
    postNotice(board, info("four"), 1400);
    EXPECT_EQ(shown(board), (std::vector<std::string>{"three", "one", "four"})) << "the oldest gives way";
}

TEST(NoticeBoard, ShowsTwoSecondsThenFadesAndGoes) {
    NoticeBoard board;
    postNotice(board, info("Saved slot 1!"), 1000);
    // Posted at 1000, the notice is still solid at 3000 and then fades over 500 ms: 250 ms into
    // the fade gives 0.5, and 3500 is the first moment it is gone.
    EXPECT_EQ(noticeOpacity(board.notices[0], 3000), 1.0f);
    EXPECT_FLOAT_EQ(noticeOpacity(board.notices[0], 3250), 0.5f);
    EXPECT_TRUE(expireNotices(board, 3499));
    EXPECT_FALSE(expireNotices(board, 3500)) << "faded out and dropped";
    EXPECT_TRUE(board.notices.empty());
}

TEST(RisingPoints, PointsCloseTogetherShareOneNumber) {
    RisingPoints rising;
    showPointsScored(rising, 1, Vec2{100.0f, 100.0f}, 1000);
    showPointsScored(rising, 3, Vec2{120.0f, 100.0f}, 1200);
    ASSERT_EQ(rising.numbers.size(), 1u);
    EXPECT_EQ(rising.numbers[0].points, 4) << "within a quarter second: one \"+4\"";
    // The quarter second counts from the number's first point at 1000, not from the last one
    // added. This point comes only 50 ms after the one at 1200, yet 250 ms after the start, so it
    // does not join.
    showPointsScored(rising, 2, Vec2{140.0f, 100.0f}, 1250);
    ASSERT_EQ(rising.numbers.size(), 2u) << "a quarter second on: a number of its own";
    // The pulse starts full at the latest score and has run out exactly kPointsPulseMs later.
    EXPECT_EQ(pointsPulse(rising, 1250), 1.0f);
    EXPECT_EQ(pointsPulse(rising, 1250 + kPointsPulseMs), 0.0f);
    // The point added at 1200 did not lengthen the first number's life, which still ends kRiseMs
    // after 1000. The second, begun at 1250, has 250 ms left.
    expireRisingPoints(rising, 1000 + kRiseMs);
    EXPECT_EQ(rising.numbers.size(), 1u) << "the first has risen and gone";
}

class RisingNumberOnScreen : public Screen {};

// The "+1" is read at a glance: large (its ink as tall as a capital of a 32-point text, near
// twice the HUD's), deep red against the field, and outlined in white over Yorl.
TEST_F(RisingNumberOnScreen, IsLargeDarkAndOutlined) {
    for (const float scale : {1.0f, 2.0f}) {
        useScale(scale);
        SDL_SetRenderDrawColor(game->draw.renderer, 60, 160, 60, 255);  // a green like Yorl's skin
        SDL_RenderClear(game->draw.renderer);
        RisingPoints rising;
        showPointsScored(rising, 1, Vec2{480.0f, 300.0f}, 1000);
        drawRisingPoints(game->draw, rising, 1000);
        savePng("rising-number-" + std::to_string(static_cast<int>(scale * 100)));
        const std::vector<Uint32> window = readWindow();
        const int width = static_cast<int>(960.0f * scale);
        // Starting values that any ink pixel replaces. With no ink at all, bottom - top + 1 stays
        // hugely negative and the height check fails.
        int top = 1 << 30, bottom = -1, red = 0, white = 0;
        for (std::size_t i = 0; i < window.size(); ++i) {
            const Uint32 p = window[i];
            const int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF),
                      b = static_cast<int>(p & 0xFF);
            // The green field fails on its red of 60, and the white outline fails on its green, so
            // only the number's own red counts as ink.
            const bool ink = r > 150 && g < 60 && b < 90;
            red += ink ? 1 : 0;
            white += r > 240 && g > 240 && b > 240 ? 1 : 0;
            if (ink) {
                // Pixels are stored row by row, so dividing by the window's width gives the row:
                // at scale 2 the width is 1920, and index 3840 lies in row 2.
                const int y = static_cast<int>(i) / width;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        EXPECT_GE(static_cast<float>(bottom - top + 1), 19.0f * scale) << "the number's ink is tall, at " << scale;
        // An area grows with the square of the scale, so the least count is 100 pixels at scale 1
        // and 400 at scale 2, while the height above only doubles from 19 to 38.
        EXPECT_GT(red, static_cast<int>(100.0f * scale * scale)) << "in its deep red";
        EXPECT_GT(white, red / 2) << "with a white outline around it";
    }
}

class Answers : public Screen {
protected:
    // Plays one frame with the queued input while standard output is captured, and drops the
    // captured text. The lines said are posted after playFrame has drawn, so the board holds them
    // on return but the window does not show them yet.
    void frame(Uint64 now) {
        captureLines(std::cout);
        playFrame(*game, now, eventSource());
        capturedLines(std::cout);
        postSaidLines(*game, now);
    }
};

TEST_F(Answers, EveryLineSaidShowsAsANoticeButThePointsLines) {
    const SDL_FRect save = topRowRect(PlayTarget::Save, 960.0f);
    pressAt(save.x + 5.0f, save.y + 5.0f);
    frame(1000);
    EXPECT_EQ(shown(game->notices), std::vector<std::string>{"Saved slot 1!"});
    frame(1016);  // said in one frame, shown from the next
    // Halfway across the 960-wide window and three pixels above the notices' bottom edge, a spot
    // inside the lowest box.
    const Rgba box = pixel(480, static_cast<int>(playNoticePlace(540.0f).edgeY) - 3);
    EXPECT_NE(box, (Rgba{255, 255, 255, 255})) << "drawn above the bottom edge, over the white field";
    savePng("notice-saved");

    // The save notice from 1000 would still be up at 1032, so the board is emptied for the check
    // below to see only what scoring says.
    game->notices = NoticeBoard{};
    // A stuck tomato about to score: its point is said on standard output, not on the board.
    Tomato stuck;
    stuck.phase = TomatoPhase::Stuck;
    // Placed on the frame that scores, so a single played frame is enough to earn the point.
    stuck.frameIndex = scoringFrame(game->sprites.splatDelaysMs.size());
    game->world.tomatoes.push_back(stuck);
    frame(1032);
    EXPECT_EQ(game->world.progress.points, 1);
    EXPECT_TRUE(game->notices.notices.empty());
    EXPECT_EQ(game->rising.numbers.size(), 1u) << "a +1 rises instead";
}

TEST_F(Answers, APressOnWhatThePointsDoNotReachSaysWhatIsMissing) {
    game->world.progress.points = 10;
    game->shop.open = true;
    // Laid out after the points and the open flag are set, because both go into the layout, and at
    // the window's 960 by 540 so the row's rectangle is where the press must land.
    ShopLayout shop = layoutShop(game->shop, 960.0f, 540.0f, game->world.progress, game->sprites);
    pressAt(shop.rows[0].rect.x + 5.0f, shop.rows[0].rect.y + 5.0f);  // HIRE KID, 25
    frame(1000);
    // The shortfall is worked out from the price: 25 - 10 = 15.
    EXPECT_EQ(shown(game->notices), std::vector<std::string>{"A kid costs 25 TP; you need 15 more."});
    EXPECT_EQ(game->world.progress.points, 10);
}

TEST_F(Answers, AHeldKeyRepeatsOnlyWhereARepeatHelps) {
    // M and Escape act once per press: held, they would flicker on and off. F11 follows the
    // system's repeats.
    const bool soundBefore = game->settings.soundOn;
    key(SDLK_M);
    // The second argument marks the key event as a repeat from holding the key, not a new press.
    key(SDLK_M, true);
    key(SDLK_M, true);
    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE, true);
    key(SDLK_ESCAPE, true);
    frame(1000);
    EXPECT_NE(game->settings.soundOn, soundBefore) << "M toggled once";
    EXPECT_TRUE(game->world.clock.paused) << "Escape paused once and did not resume";

    // Empties the log of earlier lines, so the comparison below holds only what F11 says.
    takeUnshownLines(game->log);
    key(SDLK_F11);
    key(SDLK_F11, true);
    key(SDLK_F11, true);
    captureLines(std::cerr);
    // Played without frame(), so the lines are read from the log and not from the board, which
    // would merge the two "Fullscreen: ON" lines into one.
    playFrame(*game, 1016, eventSource());
    if (capturedLines(std::cerr).empty()) {  // the platform may refuse fullscreen
        EXPECT_EQ(takeUnshownLines(game->log), (std::vector<SaidLine>{{LineKind::Info, "Fullscreen: ON"},
                                                                      {LineKind::Info, "Fullscreen: OFF"},
                                                                      {LineKind::Info, "Fullscreen: ON"}}));
        // Three toggles end in fullscreen, so the window is put back.
        SDL_SetWindowFullscreen(game->window.window, false);
    }
}

TEST_F(Answers, EscapeClosesAPanelThenPausesThenResumes) {
    game->shop.open = true;
    key(SDLK_ESCAPE);
    frame(1000);
    EXPECT_FALSE(game->shop.open);
    EXPECT_FALSE(game->world.clock.paused) << "a panel closes first";
    key(SDLK_ESCAPE);
    frame(1016);
    EXPECT_TRUE(game->world.clock.paused);
    key(SDLK_ESCAPE);
    frame(1032);
    EXPECT_FALSE(game->world.clock.paused);
    // The other panel follows the same rule: with the game running, Escape closes it and leaves
    // the clock unpaused.
    game->savesPanelOpen = true;
    key(SDLK_ESCAPE);
    frame(1048);
    EXPECT_FALSE(game->savesPanelOpen);
    EXPECT_FALSE(game->world.clock.paused);
}

TEST_F(Answers, AHiddenWindowDrawsNothingWhileTheWorldRunsOn) {
    game->world.progress.helperCount = 1;
    scheduleHelpers(game->world.helpers, 1, 0);
    SDL_HideWindow(game->window.window);
    // Declared outside the loop because the shown frame carries on from it: steps of 33 ms from
    // 1000 leave it at 4003.
    Uint64 now = 1000;
    for (; now < 4000; now += 33) {
        frame(now);
        EXPECT_FALSE(game->frameDrawn);
    }
    EXPECT_FALSE(game->world.tomatoes.empty()) << "the kid threw all the same";
    SDL_ShowWindow(game->window.window);
    frame(now);
    EXPECT_TRUE(game->frameDrawn) << "the first frame after is drawn at once";
}

TEST_F(Answers, ButtonsAnswerThePointer) {
    const Button button{SDL_FRect{100.0f, 100.0f, 120.0f, 40.0f}, ""};
    // Draws the button under the given pointer state and reads one pixel ten in from its top left
    // corner, clear of the middle. The calls below differ only in that state, so a change of
    // colour comes from it alone.
    const auto fillAt = [&](SDL_FPoint pointer, bool down, bool enabled) {
        game->draw.pointer = pointer;
        game->draw.pointerDown = down;
        drawButton(game->draw, button, enabled);
        return pixel(110, 110);
    };
    const SDL_FPoint away{10.0f, 10.0f};
    const SDL_FPoint over{150.0f, 120.0f};
    const Rgba plain = fillAt(away, false, true);
    const Rgba hover = fillAt(over, false, true);
    const Rgba pressed = fillAt(over, true, true);
    EXPECT_GT(hover.g, plain.g) << "a shade lighter under the pointer";
    EXPECT_LT(pressed.g, plain.g) << "a shade darker while pressed";
    // Compares the two extremes, pointer away and pointer pressing on it, so a disabled button may
    // show neither the hover nor the pressed shade.
    EXPECT_EQ(fillAt(away, false, false), fillAt(over, true, false)) << "a disabled button does not change";
}

// A notice in a column (beside an open panel) wraps at its spaces, as evenly as its lines go:
// no short last word alone on a line where the line before could give it company, no more
// lines than filling each as full as it goes would take, and a notice that fits stays whole.
TEST_F(Screen, NoticesWrapEvenlyInAColumn) {
    struct Case {
        const char* text;
        const char* fits;  // the column is just as wide as this needs
        std::vector<std::string> lines;
    };
    // In the first case, filling each line would leave "more." alone on the second. Breaking after
    // "TP;" still takes two lines but evens them out. The second case has the same text in a
    // column that just holds it, so it must not break.
    const Case cases[] = {
        {"A kid costs 25 TP; you need 1 more.",
         "A kid costs 25 TP; you need 1",
         {"A kid costs 25 TP;", "you need 1 more."}},
        {"A kid costs 25 TP; you need 1 more.",
         "A kid costs 25 TP; you need 1 more.",
         {"A kid costs 25 TP; you need 1 more."}},
        {"Witch Yorl costs 100 TP; you need 1 more.",
         "Witch Yorl costs 100",
         {"Witch Yorl costs", "100 TP; you", "need 1 more."}},
        {"Skeleton Yorl sprites are missing!", "Skeleton Yorl sprites are", {"Skeleton Yorl", "sprites are missing!"}},
        {"Saved slot 1!", "Saved", {"Saved", "slot 1!"}},
    };
    for (const Case& c : cases) {
        NoticeBoard board;
        postNotice(board, info(c.text), 1000);
        // The text's width plus 12 of padding on each side, and half a pixel so that rounding
        // cannot push an exact fit onto another line.
        const float width = measureText(game->draw, c.fits).x + 2.0f * 12.0f + 0.5f;
        const NoticePlace column{70.0f, false, 530.0f, 10.0f, width};
        const std::vector<NoticeShown> notices = layoutNotices(game->draw, board, 960.0f, column, 1000);
        ASSERT_EQ(notices.size(), 1u) << c.text;
        std::vector<std::string> lines;
        for (const TextLine& line : notices[0].lines) {
            lines.push_back(line.text);
            // The 24 taken off is the same padding, 12 on each side, so no line may run into it.
            EXPECT_LE(measureText(game->draw, line.text).x, width - 24.0f) << line.text;
        }
        EXPECT_EQ(lines, c.lines) << c.text << " in a column for \"" << c.fits << "\"";
    }
}

// Chinese has no spaces: a long notice in a column breaks between its characters instead of
// losing its middle, and no line starts with a closing mark.
TEST_F(Screen, AChineseNoticeWrapsBetweenItsCharactersInAColumn) {
    game->draw.language = Language::ChineseSimplified;
    const std::string text = words(TextId::FirstKidHiredHint, Language::ChineseSimplified);
    NoticeBoard board;
    postNotice(board, info(text.c_str()), 1000);
    const float width = 200.0f;
    const NoticePlace column{70.0f, false, 530.0f, 10.0f, width};
    const std::vector<NoticeShown> notices = layoutNotices(game->draw, board, 960.0f, column, 1000);
    ASSERT_EQ(notices.size(), 1u);
    ASSERT_GE(notices[0].lines.size(), 2u) << "wrapped, not cut";
    std::string rejoined;
    for (const TextLine& line : notices[0].lines) {
        EXPECT_LE(measureText(game->draw, line.text).x, width - 24.0f) << line.text;
        EXPECT_EQ(line.text.find("..."), std::string::npos) << line.text;
        for (const char* closing : {"，", "。", "：", "”"}) {
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the line begins with the mark. A mark further along is fine.
            EXPECT_NE(line.text.rfind(closing, 0), 0u) << line.text;
        }
        rejoined += line.text;
    }
    // The lines are joined with nothing between them, so a character lost, doubled or added at a
    // break would show here.
    EXPECT_EQ(rejoined, text) << "every character shows, in order";
    EXPECT_GT(notices[0].box.h, 40.0f) << "the box holds the lines";
}
