// The title screen's main menu: where its buttons stand and how a visit ends.
#include <gtest/gtest.h>

#include <functional>

#include "tests/title_fixture.h"

// Makes the harness's input helpers public, because the table in WaysToStart calls them through a
// TitleMenu&, and C++ does not let a derived test class reach a base's protected members that way.
// Input is queued first; frame() then applies it and leaves the outcome in last.
class TitleMenu : public TitleVisitScreen {
public:
    using Screen::key;
    using Screen::pressAt;
    using Screen::touchAt;
};

TEST_F(TitleMenu, ButtonsStandInOneCentredColumn) {
    const TitleLayout layout = layoutTitle(title(), 960, 540);
    const char* labels[5] = {"PLAY", "CUSTOMIZATION", "CREDITS", "QUIT", "FULLSCREEN: OFF"};
    const std::vector<TitleButton>& menu = titleButtons(layout, MenuView::MainMenu);
    ASSERT_EQ(menu.size(), 6u) << "the speaker and five rows";
    // Entry 0 is the speaker, so row i is menu[i + 1]. Rows are 52 apart and 44 high, which leaves
    // gaps of 8: PLAY spans y 226.8 to 270.8 and QUIT, row 3, spans 382.8 to 426.8.
    for (std::size_t i = 0; i < 5; ++i) {
        const Button& button = menu[i + 1].button;
        EXPECT_EQ(button.label, labels[i]);
        EXPECT_FLOAT_EQ(button.rect.x, 340.0f);
        EXPECT_FLOAT_EQ(button.rect.y, 226.8f + 52.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(button.rect.w, 280.0f);
        EXPECT_FLOAT_EQ(button.rect.h, 44.0f);
    }
    frame(1016);
    EXPECT_EQ(last, TitleStep::KeepGoing);
    savePng("title-main-menu");
    EXPECT_EQ(pixel(345, 232), (Rgba{255, 224, 235, 255})) << "PLAY is drawn enabled";
}

TEST_F(TitleMenu, WaysToStart) {
    const Button play = titleButton(layoutTitle(title(), 960, 540), MenuView::MainMenu, TitleAction::Play);
    const float x = play.rect.x + 60.0f;
    const float y = play.rect.y + 13.0f;
    struct Way {
        const char* what;
        std::function<void(TitleMenu&)> act;
    };
    const Way ways[] = {
        {"PLAY", [&](TitleMenu& t) { t.pressAt(x, y); }},
        {"Return", [](TitleMenu& t) { t.key(SDLK_RETURN); }},
        {"Space", [](TitleMenu& t) { t.key(SDLK_SPACE); }},
        {"touch on PLAY", [&](TitleMenu& t) { t.touchAt(x / 960.0f, y / 540.0f); }},
    };
    Uint64 now = 1000;
    for (const Way& way : ways) {
        // The four ways share one visit, so the ending left by the way before is cleared;
        // otherwise a way that did nothing could pass on it.
        visit.ending = TitleEnding::NotYet;
        way.act(*this);
        frame(now += 16);
        EXPECT_EQ(last, TitleStep::Start) << way.what;
    }
}

TEST_F(TitleMenu, WaysToQuitAndQuitWinsOverStart) {
    pressAt(400.0f, 400.0f);
    frame(1016);
    EXPECT_EQ(last, TitleStep::Quit) << "QUIT";
    visit.ending = TitleEnding::NotYet;
    key(SDLK_ESCAPE);
    frame(1032);
    EXPECT_EQ(last, TitleStep::Quit) << "Escape";
    visit.ending = TitleEnding::NotYet;
    // Three events wait for one frame: PLAY, the close request, PLAY. The request overrides the
    // start already chosen and ends the reading, so the last press is still in events afterwards.
    pressAt(400.0f, 240.0f);
    quit();
    pressAt(400.0f, 240.0f);
    frame(1048);
    EXPECT_EQ(last, TitleStep::Quit) << "close request after PLAY";
    EXPECT_EQ(events.size(), 1u) << "the visit ends at the close request";
}

TEST_F(TitleMenu, RightClicksAndOtherKeysDoNothing) {
    pressAt(400.0f, 240.0f, SDL_BUTTON_RIGHT);
    pressAt(400.0f, 400.0f, SDL_BUTTON_RIGHT);
    key(SDLK_A);
    frame(1016);
    EXPECT_EQ(last, TitleStep::KeepGoing);
    EXPECT_EQ(visit.view, MenuView::MainMenu);
}
