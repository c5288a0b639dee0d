// The title screen's main menu: where its buttons stand and how a visit ends.
#include <gtest/gtest.h>

#include "menus/title_screen.h"
#include "tests/harness.h"

class TitleMenu : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        visit = openTitleVisit(*game, 1000);
    }
    void TearDown() override {
        closeTitleVisit(visit);
        Screen::TearDown();
    }
    TitleStep frame(Uint64 now, float mouseX = 480.0f, float mouseY = 270.0f) {
        return titleFrame(visit, *game, now, eventSource(), mouseX, mouseY);
    }
    TitleVisit visit;
};

TEST_F(TitleMenu, ButtonsStandInOneCentredColumn) {
    const TitleLayout layout = layoutTitle(*game, 960, 540);
    const char* labels[5] = {"PLAY", "CUSTOMIZATION", "CREDITS", "QUIT", "FULLSCREEN: OFF"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(layout.mainButtons[i].label, labels[i]);
        EXPECT_FLOAT_EQ(layout.mainButtons[i].rect.x, 340.0f);
        EXPECT_FLOAT_EQ(layout.mainButtons[i].rect.y, 226.8f + 52.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(layout.mainButtons[i].rect.w, 280.0f);
        EXPECT_FLOAT_EQ(layout.mainButtons[i].rect.h, 44.0f);
    }
    EXPECT_EQ(frame(1016), TitleStep::KeepGoing);
    savePng("title-main-menu");
    EXPECT_EQ(pixel(345, 232), (Rgba{255, 224, 235, 255})) << "PLAY is drawn enabled";
}

TEST_F(TitleMenu, WaysToStart) {
    struct Case {
        const char* what;
        std::function<void(Screen&)> act;
    };
    pressAt(400.0f, 240.0f);
    EXPECT_EQ(frame(1016), TitleStep::Start) << "PLAY";
    visit.startRequested = false;
    key(SDLK_RETURN);
    EXPECT_EQ(frame(1032), TitleStep::Start) << "Return";
    visit.startRequested = false;
    key(SDLK_SPACE);
    EXPECT_EQ(frame(1048), TitleStep::Start) << "Space";
    visit.startRequested = false;
    touchAt(400.0f / 960.0f, 240.0f / 540.0f);
    EXPECT_EQ(frame(1064), TitleStep::Start) << "touch on PLAY";
}

TEST_F(TitleMenu, WaysToQuitAndQuitWinsOverStart) {
    pressAt(400.0f, 400.0f);
    EXPECT_EQ(frame(1016), TitleStep::Quit) << "QUIT";
    visit.keepRunning = true;
    key(SDLK_ESCAPE);
    EXPECT_EQ(frame(1032), TitleStep::Quit) << "Escape";
    visit.keepRunning = true;
    pressAt(400.0f, 240.0f);
    quit();
    pressAt(400.0f, 240.0f);
    EXPECT_EQ(frame(1048), TitleStep::Quit) << "close request after PLAY";
    EXPECT_EQ(events.size(), 1u) << "the visit ends at the close request";
}

TEST_F(TitleMenu, RightClicksAndOtherKeysDoNothing) {
    pressAt(400.0f, 240.0f, SDL_BUTTON_RIGHT);
    pressAt(400.0f, 400.0f, SDL_BUTTON_RIGHT);
    key(SDLK_A);
    EXPECT_EQ(frame(1016), TitleStep::KeepGoing);
    EXPECT_EQ(visit.view, MenuView::MainMenu);
}
