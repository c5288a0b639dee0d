// A play frame that would look like the last one is not drawn, and the window then still shows
// what a full drawing of that frame makes: frame after frame, each frame's window (drawn or
// not) is compared with a full drawing at the same moment. Whatever changes, by an event or by
// itself, the very next frame draws it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screens/play_screen.h"
#include "tests/harness.h"

class StillPlayFrame : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        game->world.clock.lastTick = now;
        rest();
    }
    // Yorl stands still for a long while.
    void rest() { game->world.yorl.restUntil = 1.0e6f; }
    // One frame, then the proof: a full drawing at the same moment is the window as the frame
    // left it. True when the frame itself drew.
    bool frame() {
        now += 16;
        playFrame(*game, now, eventSource());
        const bool drew = game->frameDrawn;
        const std::vector<Uint32> shown = readWindow();
        game->shownStill.reset();
        playFrame(*game, now, eventSource());
        EXPECT_TRUE(game->frameDrawn);
        EXPECT_EQ(compareWindows(readWindow(), shown, 960), "") << "the window as a full drawing makes it";
        return drew;
    }
    Uint64 now = 1000;
};

TEST_F(StillPlayFrame, AFrameLikeTheLastIsNotDrawnAndAnyChangeIsDrawnAtOnce) {
    EXPECT_TRUE(frame()) << "the first frame draws";
    EXPECT_FALSE(frame()) << "nothing moved: not drawn";
    EXPECT_FALSE(frame());
    const struct Change {
        const char* what;
        std::function<void()> make;
        bool keepsMoving;  // the frames after it draw too
    } changes[] = {
        {"the mouse moves over SHOP", [&] { moveTo(topRowRect(PlayTarget::Shop, 960.0f).x + 5.0f, 20.0f); }, false},
        {"the mouse moves away", [&] { moveTo(400.0f, 400.0f); }, false},
        {"a key shows the focus", [&] { key(SDLK_TAB); }, false},
        {"SHOP is clicked", [&] {
             const SDL_FRect shop = topRowRect(PlayTarget::Shop, 960.0f);
             pressAt(shop.x + 5.0f, shop.y + 5.0f);
             releaseAt(shop.x + 5.0f, shop.y + 5.0f);
         }, false},
        {"Escape closes it", [&] { key(SDLK_ESCAPE); }, false},
        {"Escape pauses", [&] { key(SDLK_ESCAPE); }, false},
        {"Escape resumes", [&] { key(SDLK_ESCAPE); }, false},
        {"a point comes", [&] { game->world.progress.points += 1; }, false},
        {"a line is said", [&] { postNotice(game->notices, SaidLine{LineKind::Info, "Saved slot 1!"}, now); }, true},
        {"a throw", [&] { pressAt(600.0f, 300.0f); }, true},
        {"Yorl walks", [&] { game->world.yorl.restUntil = 0.0f; }, true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        EXPECT_TRUE(frame()) << "a change is drawn in the very next frame";
        EXPECT_EQ(frame(), change.keepsMoving);
    }
}
