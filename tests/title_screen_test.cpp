// The title screen's live preview, parallax, customization and credits views, and fullscreen.
#include <gtest/gtest.h>

#include <iostream>
#include <fstream>
#include <functional>
#include <sstream>

#include "screens/customization.h"
#include "screens/fullscreen.h"
#include "screens/title_preview.h"
#include "storage/save_file.h"
#include "tests/captured_stream.h"
#include "tests/file_helpers.h"
#include "tests/title_fixture.h"

// Runs the title a frame at a time and checks what a player would notice: pixels of the window or
// of the cached preview, button labels, printed lines and the files written. A test queues input
// or changes the game's state directly, calls frame() with a later time, and then reads the visit,
// the window or the disk. Positions come from layoutTitle and buildSkinGrid or are fixed points in
// a 960 by 540 window. The times passed in matter, because the parallax eases by the time between
// frames and a notice fades with it.
class TitleScreen : public TitleVisitScreen {
protected:
    // Reads a pixel of the preview texture, in the texture's own coordinates, not the window's.
    // The texture is made the render target just for the read; the target then goes back to the
    // window, where pixel() and the next frame expect it.
    Rgba previewPixel(int x, int y) {
        SDL_SetRenderTarget(testRenderer(), visit.backdrop.preview.get());
        const Rgba c = pixel(x, y);
        SDL_SetRenderTarget(testRenderer(), nullptr);
        return c;
    }
};

TEST_F(TitleScreen, PreviewCoversTheWindowWithRoomToDrift) {
    // The picture is larger than the window by 53.33 on the left and right and 30 above and below.
    // That is more than the largest shift, 14 by 10, so drifting never uncovers an edge: at (14,
    // -10) it starts at -53.33 + 14 = -39.33 and -30 - 10 = -40.
    const SDL_FRect r = previewRect(960.0f, 540.0f, 0.0f, 0.0f);
    EXPECT_NEAR(r.w, 1066.67f, 0.01f);
    EXPECT_NEAR(r.h, 600.0f, 0.01f);
    EXPECT_NEAR(r.x, -53.33f, 0.01f);
    EXPECT_NEAR(r.y, -30.0f, 0.01f);
    const SDL_FRect shifted = previewRect(960.0f, 540.0f, 14.0f, -10.0f);
    EXPECT_NEAR(shifted.x, -39.33f, 0.01f);
    EXPECT_NEAR(shifted.y, -40.0f, 0.01f);
    ASSERT_NE(visit.backdrop.preview.get(), nullptr);
    ASSERT_NE(visit.name.texture, nullptr);
    frame(1016);
    savePng("title-screen");
}

TEST_F(TitleScreen, ParallaxFollowsTheMouseWithoutOvershooting) {
    struct Case {
        float mx, my, tx, ty;
    };
    // The mouse in the middle aims at no shift, an edge at 14 sideways or 10 up or down. The last
    // case, far outside the window, has to be held to the same limits.
    for (const Case c : {Case{960, 270, 14, 0}, Case{0, 270, -14, 0}, Case{480, 0, 0, -10}, Case{480, 540, 0, 10},
                         Case{5000, -5000, 14, -10}}) {
        TitleVisit v;
        updateParallax(v, c.mx, c.my, 960.0f, 540.0f, 5.0f);  // a slow frame: k = 0.8
        EXPECT_FLOAT_EQ(v.shiftX, 0.8f * c.tx);
        EXPECT_FLOAT_EQ(v.shiftY, 0.8f * c.ty);
    }
    TitleVisit v;
    float previous = 0.0f;
    // Each pass covers 0.128 of the way that is left, so the shift keeps growing but cannot pass
    // its target. After 60 passes 14 * 0.872^60, about 0.004, is left, which is inside the
    // tolerance below.
    for (int i = 0; i < 60; ++i) {
        updateParallax(v, 960.0f, 270.0f, 960.0f, 540.0f, 0.016f);  // k = 0.128
        EXPECT_GT(v.shiftX, previous);
        EXPECT_LE(v.shiftX, 14.0f);
        previous = v.shiftX;
    }
    EXPECT_NEAR(v.shiftX, 14.0f, 0.01f);
    // Through a frame: 200 ms later, with the mouse at the right edge.
    frame(1200, 960.0f, 270.0f);
    // The visit was opened at 1000, so this frame is 200 ms long and k is at its cap of 0.8: from
    // 0 the shift jumps to 11.2.
    EXPECT_FLOAT_EQ(visit.shiftX, 0.8f * 14.0f);

    // Woken from a rest, however long, it eases on as after one 16 ms pass; a stall while
    // moving still jumps.
    Uint64 now = 1200;
    // Frames go on until the title says it needs no more, so that the next one is a waking from
    // rest and not a stall in the middle of a movement.
    while (titleComesBackSoon(visit)) {
        frame(now += 16, 960.0f, 270.0f);
    }
    // The resting shift is read and not taken to be 14, since easing may stop just short of it.
    // With 14 exactly, the first frame towards the left edge gives 14 - 28 * 0.128 = 10.416,
    // although 5000 ms have passed.
    const float rested = visit.shiftX;
    frame(now += 5000, 0.0f, 270.0f);
    EXPECT_FLOAT_EQ(visit.shiftX, rested + (-14.0f - rested) * 0.128f);
    const float moving = visit.shiftX;
    // Now the shift is already moving, so a gap of 300 ms counts in full and k is 0.8 again: from
    // 10.416 it would go to 10.416 - 24.416 * 0.8, about -9.12.
    frame(now += 300, 0.0f, 270.0f);
    EXPECT_FLOAT_EQ(visit.shiftX, moving + (-14.0f - moving) * 0.8f);
}

TEST_F(TitleScreen, ViewsAndTheirKeys) {
    pressAt(400.0f, 300.0f);  // CUSTOMIZATION
    frame(1016);
    EXPECT_EQ(visit.view, MenuView::Customization);
    savePng("title-customization");
    // Return starts the game from the main menu but only closes a view here. Both the view and
    // last are checked, since a key handled twice would go back and start at once.
    key(SDLK_RETURN);
    frame(1032);
    EXPECT_EQ(visit.view, MenuView::MainMenu) << "Return only goes back";
    EXPECT_EQ(last, TitleStep::KeepGoing);
    pressAt(400.0f, 350.0f);  // CREDITS
    frame(1048);
    EXPECT_EQ(visit.view, MenuView::Credits);
    savePng("title-credits");
    pressAt(480.0f, 270.0f);  // a credit line
    frame(1064);
    EXPECT_EQ(visit.view, MenuView::Credits);
    key(SDLK_ESCAPE);
    frame(1080);
    EXPECT_EQ(visit.view, MenuView::MainMenu);
    EXPECT_EQ(last, TitleStep::KeepGoing) << "Escape in a view does not quit";
    // Both presses wait for the same frame, and events are taken in order: the first opens the
    // credits, the second, at y = 410.4 + 20 = 430.4, is meant for BACK in the view just opened.
    pressAt(400.0f, 350.0f);
    pressAt(480.0f, 0.76f * 540.0f + 20.0f);  // BACK
    frame(1096);
    EXPECT_EQ(visit.view, MenuView::MainMenu);
    key(SDLK_SPACE);
    frame(1112);
    EXPECT_EQ(last, TitleStep::Start);
}

TEST_F(TitleScreen, EquippedLooksShowInThePreviewFromTheNextFrame) {
    // Yorl's shirt is under the preview's point (160, 90) for the classic look, the ribcage for
    // the skeleton.
    frame(1016);
    const Rgba classic = previewPixel(160, 95);
    // The look is marked as bought as well as selected, the state a real purchase leaves behind.
    game->world.progress.skins.bought[lookIndex(YorlSkin::Skeleton)] = true;
    game->world.progress.skins.yorl = YorlSkin::Skeleton;
    frame(1032);
    const Rgba skeleton = previewPixel(160, 95);
    EXPECT_NE(classic, skeleton);
    // With the witch look selected but its pictures missing, Yorl is drawn classic.
    game->world.progress.skins.yorl = YorlSkin::Witch;
    game->world.progress.skins.bought[lookIndex(YorlSkin::Witch)] = true;
    // The look stays bought and selected; clearing ready alone has to make the drawing fall back.
    // The pixel must then equal the classic one exactly, not merely differ from the skeleton.
    game->sprites.looks[lookIndex(YorlSkin::Witch)].ready = false;
    frame(1048);
    EXPECT_EQ(previewPixel(160, 95), classic);
}

TEST_F(TitleScreen, TheWindowFollowsTheLooksAndTheShift) {
    // Yorl's left foot in the blown-up preview, below the menu.
    frame(1016);
    // Read from the window, so the whole path is covered: the preview is drawn again, composed
    // into the backdrop and put on the window.
    const Rgba classic = pixel(405, 500);
    game->world.progress.skins.bought[lookIndex(YorlSkin::Skeleton)] = true;
    game->world.progress.skins.yorl = YorlSkin::Skeleton;
    frame(1032);
    const Rgba skeleton = pixel(405, 500);
    EXPECT_NE(classic, skeleton) << "the composed backdrop is redrawn when the look changes";
    // A big parallax shift moves the picture under a fixed pixel.
    const Rgba before = pixel(405, 500);
    // The frames before had the mouse at its default place, the middle of the window, which means
    // no shift. The bottom right corner aims at (14, 10), so another part of the picture slides
    // under the pixel.
    frame(1400, 960.0f, 540.0f);
    EXPECT_NE(pixel(405, 500), before);
}

TEST_F(TitleScreen, NoAnimationNoTomatoesInThePreview) {
    SpriteSet withoutAnimation = borrowSprites(game->sprites);
    // Only the borrowed set loses its frames; the game's own sprites keep theirs, and the second
    // half of the test relies on that.
    withoutAnimation.splatFrames.clear();
    ASSERT_TRUE(
        renderTitlePreview(game->draw, visit.backdrop.preview.get(), withoutAnimation, game->world.progress.skins));
    SDL_SetRenderTarget(testRenderer(), visit.backdrop.preview.get());
    EXPECT_EQ(pixel(215, 142), (Rgba{245, 245, 239, 255})) << "sky where the flying tomato would be";
    SDL_SetRenderTarget(testRenderer(), nullptr);
    // The counter-check: with the full set the same point is not sky, so the sky found above
    // really came from the missing animation and not from a point the tomato never covers.
    ASSERT_TRUE(
        renderTitlePreview(game->draw, visit.backdrop.preview.get(), game->sprites, game->world.progress.skins));
    EXPECT_NE(previewPixel(215, 142), (Rgba{245, 245, 239, 255}));
}

// Starts each test in the customization view by setting it directly, with no menu press to get
// there. The entries are numbered row by row, so even numbers are in the left column and odd ones
// in the right.
class Customization : public TitleScreen {
protected:
    void SetUp() override {
        TitleScreen::SetUp();
        visit.view = MenuView::Customization;
    }
    // Queues a press 5 pixels inside the entry's top left corner; nothing is bought or equipped
    // until the next frame(). The grid is built anew from the current progress at each call, and
    // index has to be one of its entries, since it is not checked.
    void press(int index) {
        const SkinGrid grid = buildSkinGrid(960.0f, 540.0f, game->sprites, game->world.progress);
        const SDL_FRect r = grid.skinButtons[static_cast<size_t>(index)].rect;
        pressAt(r.x + 5.0f, r.y + 5.0f);
    }
};

TEST_F(Customization, GridOfTwoCentredColumns) {
    SkinGrid grid = buildSkinGrid(960.0f, 540.0f, game->sprites, game->world.progress);
    // Two columns of 270 with 12 between them are 552 wide, so centred in 960 they start at (960 -
    // 552) / 2 = 204, and the right one at 204 + 270 + 12 = 486. Rows are 44 apart and 38 high,
    // which leaves 6 between them.
    EXPECT_FLOAT_EQ(grid.colW, 270.0f);
    EXPECT_FLOAT_EQ(grid.left, 204.0f);
    ASSERT_EQ(grid.skinButtons.size(), 8u);
    const float rows[4] = {207.9f, 251.9f, 295.9f, 339.9f};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(grid.skinButtons[i].rect.x, i % 2 == 0 ? 204.0f : 486.0f) << i;
        EXPECT_NEAR(grid.skinButtons[i].rect.y, rows[i / 2], 1e-3f) << i;
        EXPECT_FLOAT_EQ(grid.skinButtons[i].rect.w, 270.0f);
        EXPECT_FLOAT_EQ(grid.skinButtons[i].rect.h, 38.0f);
    }
    EXPECT_EQ(grid.skinButtons[0].label, "CLASSIC YORL - EQUIPPED");
    EXPECT_EQ(grid.skinButtons[1].label, "WITCH YORL - 100 TP");
    EXPECT_FALSE(grid.skinButtonEnabled[1]);
    EXPECT_EQ(grid.skinButtons[7].label, "ROBOT HELPER - 10 TP");
    // In a narrow window the columns shrink: 126 is 0.42 of 300. The same share of 200 would be
    // 84, so the 120 below is a floor, and at 960, where it would be about 403, the 270 above is
    // the cap.
    EXPECT_FLOAT_EQ(startSkinGrid(300.0f, 540.0f).colW, 126.0f);
    EXPECT_FLOAT_EQ(startSkinGrid(200.0f, 540.0f).colW, 120.0f);
}

TEST_F(Customization, BuyingWithExactlyThePriceEquipsAndSaves) {
    // Exactly the price, to pin the edge: having just enough is enough, and the purchase leaves 0
    // rather than a negative total.
    game->world.progress.points = 20;
    press(4);  // pumpkin tomato
    EXPECT_EQ(frame(1016), "Customization saved!\n");
    EXPECT_EQ(game->world.progress.points, 0);
    EXPECT_TRUE(game->world.progress.skins.bought[lookIndex(TomatoSkin::Pumpkin)]);
    EXPECT_EQ(game->world.progress.skins.tomato, TomatoSkin::Pumpkin);
    ASSERT_TRUE(std::filesystem::exists(getSavePath(game->saves)));
    const SkinGrid grid = buildSkinGrid(960.0f, 540.0f, game->sprites, game->world.progress);
    EXPECT_EQ(grid.skinButtons[4].label, "PUMPKIN - EQUIPPED");
    // Another tomato look, equipped with no points left. Only one tomato look is worn at a time,
    // so the pumpkin drops from EQUIPPED to OWNED but stays bought.
    press(3);
    EXPECT_EQ(frame(1032), "Customization saved!\n");
    EXPECT_EQ(buildSkinGrid(960.0f, 540.0f, game->sprites, game->world.progress).skinButtons[4].label,
              "PUMPKIN - OWNED");
    press(3);
    EXPECT_EQ(frame(1048), "Customization saved!\n") << "equipping the equipped look saves again";
}

TEST_F(Customization, NoSavedLineWhenTheSaveFailed) {
    // A plain file where the saves folder should be: no one can save there.
    std::ofstream(saveFolder / "saves") << "not a folder";
    game->world.progress.points = 20;
    press(4);  // pumpkin tomato
    // frame() captures std::cout by itself, so the error stream needs its own capture. The empty
    // result below means the success line was held back, and the reason went to std::cerr.
    captureLines(std::cerr);
    EXPECT_EQ(frame(1016), "");
    // rfind with a start of 0 can match only at the very beginning, so a result of 0 means the
    // text starts with this prefix. The reason after it depends on the system and is not compared.
    EXPECT_EQ(capturedLines(std::cerr).rfind("Save failed: ", 0), 0u);
    EXPECT_EQ(game->world.progress.skins.tomato, TomatoSkin::Pumpkin) << "bought and equipped all the same";
}

TEST_F(Customization, DisabledEntriesChangeNothingAndAnswerOnScreenOnly) {
    game->world.progress.points = 99;
    press(1);  // witch, 100 TP
    // Empties the log of whatever was said before, so that the comparison further down sees just
    // the answers to the two presses.
    takeUnshownLines(game->log);
    EXPECT_EQ(frame(1016), "") << "a disabled look ignores the press: nothing printed";
    EXPECT_EQ(game->world.progress.points, 99);
    // Owned but without its pictures: the label has to say MISSING and not OWNED, and the press
    // must not equip a look that could not be drawn.
    game->world.progress.skins.bought[lookIndex(YorlSkin::Skeleton)] = true;
    game->sprites.looks[lookIndex(YorlSkin::Skeleton)].ready = false;
    EXPECT_EQ(buildSkinGrid(960.0f, 540.0f, game->sprites, game->world.progress).skinButtons[2].label,
              "SKELETON YORL - MISSING");
    press(2);
    EXPECT_EQ(frame(1032), "");
    // Both answers are taken at once, in the order of the presses. The first counts what is
    // lacking: 100 - 99 = 1 more.
    EXPECT_EQ(takeUnshownLines(game->log),
              (std::vector<SaidLine>{{LineKind::Info, "Witch Yorl costs 100 TP; you need 1 more."},
                                     {LineKind::Info, "Skeleton Yorl sprites are missing!"}}))
        << "answered on screen only";
    EXPECT_EQ(game->world.progress.skins.yorl, YorlSkin::Classic);
    EXPECT_FALSE(std::filesystem::exists(getSavePath(game->saves)));
}

TEST_F(Customization, APressWhereBackOverlapsTheGridAppliesThenGoesBack) {
    SDL_SetWindowSize(game->window.window, 960, 400);
    // Waits until the window system has applied the new size, so that the frame below works with a
    // height of 400 and not the old one.
    SDL_SyncWindow(game->window.window);
    // Smaller than the window may be made now, but a platform may still hand the game such a
    // window (a tiling window manager): the press rules hold there too.
    const TitleLayout layout = layoutTitle(title(), 960, 400);
    const SDL_FRect robot = layout.skins.skinButtons[7].rect;
    const SDL_FRect back = titleButton(layout, MenuView::Customization, TitleAction::Back).rect;
    // Two pixels under the lower of the two top edges. The assertion then makes sure the point is
    // still above the higher of the two bottom edges; without an overlap the test would press just
    // one of the buttons and prove nothing.
    const float y = std::max(back.y, robot.y) + 2.0f;  // on both
    ASSERT_LT(y, std::min(robot.y + robot.h, back.y + back.h));
    game->world.progress.points = 10;
    pressAt(robot.x + 10.0f, y);
    EXPECT_EQ(frame(1016), "Customization saved!\n");
    EXPECT_EQ(game->world.progress.skins.helper, HelperSkin::Robot);
    // One press did both: the robot was bought with exactly its 10 points, and BACK still closed
    // the view.
    EXPECT_EQ(visit.view, MenuView::MainMenu);
}

TEST_F(TitleScreen, FullscreenTogglesAndTheLabelFollowsNextFrame) {
    WindowState& window = game->window;
    captureLines(std::cout);
    captureLines(std::cerr);
    toggleFullscreen(window);
    // Kept from between the two calls, because the second one turns the flag back and would hide
    // whether the first had worked.
    const bool first = window.fullscreen;
    toggleFullscreen(window);
    const std::string out = capturedLines(std::cout);
    const std::string err = capturedLines(std::cerr);
    if (!err.empty()) {
        // The platform refused: the state and the label stay as they were.
        EXPECT_EQ(err.rfind("Fullscreen toggle failed: ", 0), 0u) << err;
        EXPECT_FALSE(window.fullscreen);
        return;
    }
    EXPECT_TRUE(first);
    EXPECT_EQ(out, "Fullscreen: ON\nFullscreen: OFF\n");
    EXPECT_FALSE(window.fullscreen);

    key(SDLK_F11);
    const std::string line = frame(1016);
    EXPECT_EQ(line, "Fullscreen: ON\n");
    EXPECT_TRUE(game->window.fullscreen);
    // The layout is computed after the frame, so it reads the new state; the labels of a layout
    // made earlier would not change by themselves.
    EXPECT_EQ(titleButton(layoutTitle(title(), 960, 540), MenuView::MainMenu, TitleAction::Fullscreen).label,
              "FULLSCREEN: ON");
    // Fullscreen, the window has the display's size: the button is where that size puts it.
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(game->window.window, &w, &h);
    const SDL_FRect fullscreenButton =
        titleButton(layoutTitle(title(), w, h), MenuView::MainMenu, TitleAction::Fullscreen).rect;
    pressAt(fullscreenButton.x + 20.0f, fullscreenButton.y + 20.0f);
    EXPECT_EQ(frame(1032), "Fullscreen: OFF\n");
    // Asked of SDL directly, which prints no line; whatever the presses did, the window is not
    // left fullscreen.
    SDL_SetWindowFullscreen(game->window.window, false);
}

TEST_F(TitleScreen, TheRememberedFullscreenIsTakenWithoutAWordAndMHeldTogglesOnce) {
    captureLines(std::cout);
    // The second call finds fullscreen on already. Neither may print, since the line is an answer
    // to a player's key or press.
    applyRememberedFullscreen(game->window, true);
    applyRememberedFullscreen(game->window, true);
    EXPECT_EQ(capturedLines(std::cout), "") << "the player pressed nothing";
    // Going through SDL leaves the game's own flag as it was, so the flag is put back by hand to
    // keep the two in step.
    SDL_SetWindowFullscreen(game->window.window, false);
    game->window.fullscreen = false;

    const bool soundBefore = game->settings.soundOn;
    key(SDLK_M);
    // The second event is the repeat a held key sends. Had it counted too, the two toggles would
    // cancel out and the setting would equal soundBefore.
    key(SDLK_M, true);
    frame(1016);
    EXPECT_NE(game->settings.soundOn, soundBefore);
}

TEST(Fullscreen, ARefusedRequestChangesNothing) {
    WindowState noWindow;  // no window: the platform refuses
    captureLines(std::cout);
    captureLines(std::cerr);
    toggleFullscreen(noWindow);
    EXPECT_EQ(capturedLines(std::cout), "");
    const std::string err = capturedLines(std::cerr);
    EXPECT_EQ(err.rfind("Fullscreen toggle failed: ", 0), 0u) << err;
    // Exactly one line break: the refusal is reported once, in one line, and not once more by a
    // caller further up.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_FALSE(noWindow.fullscreen);
}

TEST_F(TitleScreen, AtRestNothingIsDrawnUntilSomethingChanges) {
    frame(1016);
    EXPECT_TRUE(titleDrew(visit));
    frame(1032);
    frame(1048);
    EXPECT_FALSE(titleDrew(visit)) << "the same picture is not drawn again";
    EXPECT_FALSE(titleComesBackSoon(visit)) << "nothing on its way: the loop may sleep until an event";
    const Rgba before = pixel(405, 500);

    // Whatever covers the window now stays until the window asks to be drawn again.
    SDL_SetRenderDrawColor(testRenderer(), 1, 2, 3, 255);
    SDL_RenderClear(testRenderer());
    frame(1064);
    EXPECT_EQ(pixel(405, 500), (Rgba{1, 2, 3, 255}));
    // The visit's own state has not changed, so this event is the only sign that the window's
    // contents are out of date.
    SDL_Event exposed{};
    exposed.type = SDL_EVENT_WINDOW_EXPOSED;
    events.push_back(exposed);
    frame(1080);
    EXPECT_TRUE(titleDrew(visit));
    EXPECT_EQ(pixel(405, 500), before);

    // A mouse far off sets the parallax moving: frames come back soon until it settles.
    frame(1096, 960.0f, 540.0f);
    EXPECT_TRUE(titleDrew(visit));
    EXPECT_TRUE(titleComesBackSoon(visit));
    Uint64 now = 1096;
    // The limit of 200 frames, 3.2 seconds of game time, turns a parallax that never settles into
    // a failed check instead of an endless loop.
    for (int i = 0; i < 200 && titleComesBackSoon(visit); ++i) {
        frame(now += 16, 960.0f, 540.0f);
    }
    EXPECT_FALSE(titleComesBackSoon(visit)) << "the parallax settles";
}

TEST_F(TitleScreen, LostRenderTargetsRebuildTheCachedBackdrop) {
    frame(1016);
    const Rgba before = pixel(405, 500);
    // What a lost device leaves: render targets with nothing in them.
    for (SDL_Texture* target : {visit.backdrop.composed.get(), visit.backdrop.preview.get()}) {
        SDL_SetRenderTarget(testRenderer(), target);
        SDL_SetRenderDrawColor(testRenderer(), 0, 0, 0, 0);
        SDL_RenderClear(testRenderer());
    }
    // The window has to be the target again before the frame, or the title would go on from a
    // state no real frame starts in.
    SDL_SetRenderTarget(testRenderer(), nullptr);
    SDL_Event reset{};
    reset.type = SDL_EVENT_RENDER_TARGETS_RESET;
    events.push_back(reset);
    frame(1032);
    EXPECT_TRUE(titleDrew(visit));
    EXPECT_EQ(pixel(405, 500), before) << "the backdrop and its preview were drawn again";
}

TEST_F(TitleScreen, TheSpeakerMAndTheSoundRowTurnSoundOffAndOnAndKeepTheChoice) {
    const std::filesystem::path settingsFile = saveFolder / "saves" / "settings.txt";
    frame(1016);
    const SDL_FRect speaker = titleSpeakerRect(960.0f);
    // A point on the speaker's sound waves, kept while sound is on. The same point is read again
    // after the press, when the crossed-out speaker has to look different there.
    const Rgba waves = pixel(static_cast<int>(speaker.x + 31.0f), static_cast<int>(speaker.y + 22.0f));

    pressAt(speaker.x + 5.0f, speaker.y + 5.0f);
    // This frame handles the press; the one after it is there so that the picture is surely drawn
    // with the new state.
    frame(1032);
    frame(1048);  // drawn with the new state
    EXPECT_FALSE(game->settings.soundOn);
    EXPECT_FALSE(game->sound.on);
    // The whole file is compared, so a change of one setting must keep the other lines as they
    // were. Settings at their defaults, such as the UI size, add no line.
    EXPECT_EQ(readFile(settingsFile), "sound=off\nvolume=100\nslot=1\nfullscreen=off\n");
    EXPECT_NE(pixel(static_cast<int>(speaker.x + 31.0f), static_cast<int>(speaker.y + 22.0f)), waves)
        << "the speaker is drawn crossed out";
    savePng("title-sound-off");

    key(SDLK_M);
    frame(1064);
    EXPECT_TRUE(game->settings.soundOn) << "M turns it back on";
    EXPECT_EQ(readFile(settingsFile), "sound=on\nvolume=100\nslot=1\nfullscreen=off\n");

    pressAt(400.0f, 300.0f);  // CUSTOMIZATION
    frame(1080);
    TitleLayout layout = layoutTitle(title(), 960, 540);
    EXPECT_EQ(titleButton(layout, MenuView::Customization, TitleAction::Sound).label, "SOUND: ON");
    EXPECT_EQ(titleButton(layout, MenuView::Customization, TitleAction::Volume).label, "VOLUME: HIGH");
    // The positions come from the layout made before the press and are still right afterwards, but
    // its labels are not: that is why the layout is computed again before the labels are checked.
    pressAt(titleButton(layout, MenuView::Customization, TitleAction::Volume).rect.x + 5.0f,
            titleButton(layout, MenuView::Customization, TitleAction::Volume).rect.y + 5.0f);
    frame(1096);
    pressAt(titleButton(layout, MenuView::Customization, TitleAction::Sound).rect.x + 5.0f,
            titleButton(layout, MenuView::Customization, TitleAction::Sound).rect.y + 5.0f);
    frame(1112);
    layout = layoutTitle(title(), 960, 540);
    EXPECT_EQ(titleButton(layout, MenuView::Customization, TitleAction::Volume).label, "VOLUME: LOW");
    EXPECT_EQ(titleButton(layout, MenuView::Customization, TitleAction::Sound).label, "SOUND: OFF");
    EXPECT_EQ(game->sound.volumePercent, 25);
    // The volume is kept although the sound is off, so turning it back on returns to 25 and not to
    // 100.
    EXPECT_EQ(readFile(settingsFile), "sound=off\nvolume=25\nslot=1\nfullscreen=off\n");
    EXPECT_EQ(visit.view, MenuView::Customization) << "the sound row is not BACK";
    frame(1128);
    savePng("title-customization-sound-row");
}

// OPTIONS on the customization view opens the options; UI SIZE steps through the sizes and is
// kept; BACK, Escape and Return come back to the customization view.
TEST_F(TitleScreen, TheOptionsViewStepsTheUiSizeAndGoesBackToCustomization) {
    const std::filesystem::path settingsFile = saveFolder / "saves" / "settings.txt";
    // Asks for the layout at each press instead of keeping one, since the UI size chosen in
    // between may move the buttons.
    const auto press = [&](MenuView view, TitleAction action) {
        const SDL_FRect r = titleButton(layoutTitle(title(), 960, 540), view, action).rect;
        pressAt(r.x + 5.0f, r.y + 5.0f);
    };
    Uint64 now = 1016;
    press(MenuView::MainMenu, TitleAction::Customization);
    frame(now += 16);
    press(MenuView::Customization, TitleAction::Options);
    frame(now += 16);
    ASSERT_EQ(visit.view, MenuView::Options);
    EXPECT_EQ(titleButton(layoutTitle(title(), 960, 540), MenuView::Options, TitleAction::Option).label,
              "UI SIZE: NORMAL");
    // One full round: NORMAL, LARGE, FIT and NORMAL again. The last step also shows that the ui
    // line disappears from the file when the default returns, and is not written as a value of its
    // own.
    const struct {
        const char* label;
        const char* file;
    } steps[] = {{"UI SIZE: LARGE", "sound=on\nvolume=100\nslot=1\nfullscreen=off\nui=large\n"},
                 {"UI SIZE: FIT", "sound=on\nvolume=100\nslot=1\nfullscreen=off\nui=fit\n"},
                 {"UI SIZE: NORMAL", "sound=on\nvolume=100\nslot=1\nfullscreen=off\n"}};
    for (const auto& step : steps) {
        press(MenuView::Options, TitleAction::Option);
        frame(now += 16);
        EXPECT_EQ(titleButton(layoutTitle(title(), 960, 540), MenuView::Options, TitleAction::Option).label,
                  step.label);
        EXPECT_EQ(readFile(settingsFile), step.file);
        EXPECT_EQ(visit.view, MenuView::Options) << "a choice is not BACK";
    }
    frame(now += 16);
    savePng("title-options");
    press(MenuView::Options, TitleAction::Back);
    frame(now += 16);
    EXPECT_EQ(visit.view, MenuView::Customization);
    // Each key closes the options, so they are opened anew for the second one. Escape must not
    // quit and Return must not start, which last confirms after the loop.
    for (const SDL_Keycode k : {SDLK_ESCAPE, SDLK_RETURN}) {
        press(MenuView::Customization, TitleAction::Options);
        frame(now += 16);
        key(k);
        frame(now += 16);
        EXPECT_EQ(visit.view, MenuView::Customization) << SDL_GetKeyName(k);
    }
    EXPECT_EQ(last, TitleStep::KeepGoing);
}

// HOLD TO THROW, the options' second row: off until chosen, a press turns it on and the settings
// file keeps it as a line, a second press turns it off (off is what a file without it means).
TEST_F(TitleScreen, HoldToThrowIsAnOptionKeptInTheSettingsFile) {
    const std::filesystem::path settingsFile = saveFolder / "saves" / "settings.txt";
    // The option rows share one action, so the row is found by its option number as well. If there
    // is no such row, an empty button comes back, whose label matches none of those expected, and
    // the test fails there.
    const auto holdRow = [&] {
        const TitleLayout layout = layoutTitle(title(), 960, 540);
        for (const TitleButton& row : titleButtons(layout, MenuView::Options)) {
            if (row.action == TitleAction::Option && row.option == 1) {
                return row.button;
            }
        }
        return Button{};
    };
    visit.view = MenuView::Options;
    Uint64 now = 1016;
    frame(now += 16);
    EXPECT_EQ(holdRow().label, "HOLD TO THROW: OFF");
    const struct {
        const char* label;
        bool on;
        const char* file;
    } steps[] = {{"HOLD TO THROW: ON", true, "sound=on\nvolume=100\nslot=1\nfullscreen=off\nhold=on\n"},
                 {"HOLD TO THROW: OFF", false, "sound=on\nvolume=100\nslot=1\nfullscreen=off\n"}};
    for (const auto& step : steps) {
        const SDL_FRect r = holdRow().rect;
        pressAt(r.x + 5.0f, r.y + 5.0f);
        frame(now += 16);
        EXPECT_EQ(holdRow().label, step.label);
        EXPECT_EQ(game->settings.holdToThrow, step.on);
        EXPECT_EQ(readFile(settingsFile), step.file);
    }
    EXPECT_EQ(visit.view, MenuView::Options) << "a choice is not BACK";
}

// The title skips frames that would show what the window shows already. Whatever the title
// draws from, a change to it must show in the very next frame: after each change below, the
// window is what a full redraw makes, and the change was one a player could see.
TEST_F(TitleScreen, EveryChangeToWhatTheTitleDrawsShowsInTheNextFrame) {
    // One change: the view it has to be seen in, and a function that makes it without running a
    // frame. The name goes into the failure messages, as all the changes share one loop.
    struct Change {
        const char* what;
        MenuView view;
        std::function<void()> make;
    };
    TitleWorld& world = title();
    const TitleLayout layout = layoutTitle(world, 960, 540);
    const SDL_FRect play = titleButton(layout, MenuView::MainMenu, TitleAction::Play).rect;
    Uint64 now = 1000;
    // The order matters, because nothing is undone between entries. Holding the button down needs
    // the pointer that the entry before put on PLAY, and turning the sound on shows something only
    // because an earlier entry turned it off. A new entry has to differ from what the ones above
    // it leave behind.
    const Change changes[] = {
        {"the pointer over PLAY", MenuView::MainMenu,
         [&] {
             world.draw.pointer = {play.x + 4.0f, play.y + 4.0f};
         }},
        {"the button held down", MenuView::MainMenu, [&] { world.draw.pointerDown = true; }},
        {"the pointer away again", MenuView::MainMenu,
         [&] {
             world.draw.pointer = {-1.0f, -1.0f};
             world.draw.pointerDown = false;
         }},
        {"the window gone fullscreen", MenuView::MainMenu, [&] { world.window.fullscreen = true; }},
        {"the sound turned off", MenuView::MainMenu, [&] { world.settings.soundOn = false; }},
        {"a pad plugged in", MenuView::MainMenu, [&] { game->gamepadConnected = true; }},
        {"the focus shown by Tab", MenuView::MainMenu, [&] { key(SDLK_TAB); }},
        {"a look worn", MenuView::MainMenu, [&] { world.progress.skins.yorl = YorlSkin::Skeleton; }},
        {"a save failing", MenuView::MainMenu,
         [&] {
             // The texts are set directly, so the warning shows without a second copy of the game
             // or a save that really fails.
             game->saves.notSaving = "Progress is not being saved: another copy of the game is using /x";
             game->saves.notSavingLabel = "NOT SAVING: another copy of the game is open";
         }},
        {"points earned", MenuView::Customization, [&] { world.progress.points += 1000; }},
        {"a look bought", MenuView::Customization, [&] { world.progress.skins.bought.fill(true); }},
        {"the volume lowered", MenuView::Customization, [&] { world.settings.volumePercent = 25; }},
        {"the sound turned on", MenuView::Customization, [&] { world.settings.soundOn = true; }},
        {"the UI size chosen", MenuView::Options, [&] { world.settings.uiSize = UiSize::Large; }},
        {"back to the main menu", MenuView::Credits, [&] { visit.view = MenuView::MainMenu; }},
        {"the window made smaller", MenuView::Credits,
         [&] {
             SDL_SetWindowSize(game->window.window, 900, 520);
             SDL_SyncWindow(game->window.window);
         }},
        // Last: a notice keeps the title drawing until it has faded.
        {"a notice posted", MenuView::Credits,
         [&] {
             postNotice(world.notices, SaidLine{LineKind::Error, "Could not read the settings file"}, now);
         }},
    };
    for (const Change& change : changes) {
        visit.view = change.view;
        // Forces a full redraw, so that each change starts from a picture made wholly of the
        // current state.
        visit.picture = TitlePicture::Lost;
        // At least two frames, since titleDrew still speaks of an earlier frame before the first
        // one has run. After that, frames go on until one draws nothing, with 100 as the limit.
        for (int i = 0; i < 100 && (i < 2 || titleDrew(visit)); ++i) {
            frame(now += 16);
        }
        ASSERT_FALSE(titleDrew(visit)) << change.what << ": the title came to rest";
        const std::vector<Uint32> before = readWindow();
        change.make();
        frame(now += 16);
        const std::vector<Uint32> shown = readWindow();
        // The same state once more, but drawn in full: this is the picture the frame before should
        // have shown by its own judgement.
        visit.picture = TitlePicture::Lost;
        frame(now += 16);
        const std::vector<Uint32> redrawn = readWindow();
        int width = 0;
        // Read after the change, because one of the changes resizes the window and the comparison
        // needs the width that shown and redrawn have.
        SDL_GetWindowSizeInPixels(game->window.window, &width, nullptr);
        EXPECT_EQ(compareWindows(redrawn, shown, width), "") << change.what << " did not show at once";
        // Guards the check above: a change that alters no pixel would pass it even if the title
        // never noticed the change.
        EXPECT_NE(compareWindows(before, redrawn, width), "") << change.what << " changed nothing to see";
    }
}
