// The title screen's main menu: where its buttons stand and how a visit ends.
#include <gtest/gtest.h>

#include "tests/title_fixture.h"

class TitleMenu : public TitleVisitScreen {};

TEST_F(TitleMenu, ButtonsStandInOneCentredColumn) {
    const TitleLayout layout = layoutTitle(title(), 960, 540);
    const MainMenuButtons& menu = layout.menu;
    const Button* topToBottom[5] = {&menu.play, &menu.customization, &menu.credits, &menu.quit, &menu.fullscreen};
    const char* labels[5] = {"PLAY", "CUSTOMIZATION", "CREDITS", "QUIT", "FULLSCREEN: OFF"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(topToBottom[i]->label, labels[i]);
        EXPECT_FLOAT_EQ(topToBottom[i]->rect.x, 340.0f);
        EXPECT_FLOAT_EQ(topToBottom[i]->rect.y, 226.8f + 52.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(topToBottom[i]->rect.w, 280.0f);
        EXPECT_FLOAT_EQ(topToBottom[i]->rect.h, 44.0f);
    }
    frame(1016);
    EXPECT_EQ(last, TitleStep::KeepGoing);
    savePng("title-main-menu");
    EXPECT_EQ(pixel(345, 232), (Rgba{255, 224, 235, 255})) << "PLAY is drawn enabled";
}

TEST_F(TitleMenu, WaysToStart) {
    pressAt(400.0f, 240.0f);
    frame(1016);
    EXPECT_EQ(last, TitleStep::Start) << "PLAY";
    visit.startRequested = false;
    key(SDLK_RETURN);
    frame(1032);
    EXPECT_EQ(last, TitleStep::Start) << "Return";
    visit.startRequested = false;
    key(SDLK_SPACE);
    frame(1048);
    EXPECT_EQ(last, TitleStep::Start) << "Space";
    visit.startRequested = false;
    touchAt(400.0f / 960.0f, 240.0f / 540.0f);
    frame(1064);
    EXPECT_EQ(last, TitleStep::Start) << "touch on PLAY";
}

TEST_F(TitleMenu, WaysToQuitAndQuitWinsOverStart) {
    pressAt(400.0f, 400.0f);
    frame(1016);
    EXPECT_EQ(last, TitleStep::Quit) << "QUIT";
    visit.keepRunning = true;
    key(SDLK_ESCAPE);
    frame(1032);
    EXPECT_EQ(last, TitleStep::Quit) << "Escape";
    visit.keepRunning = true;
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
