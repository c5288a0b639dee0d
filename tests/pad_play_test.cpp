// Play with a keyboard or a gamepad alone: the focus moves over every button of the title and
// the play screen as tables say, a press on a focused button is a click on it, the aim mark
// throws as a click on the field does, and a gamepad (SDL's virtual one, a standard pad's
// layout) pulled out in play pauses the game. Through the screens' real event paths.
#include <gtest/gtest.h>

#include <iostream>

#include "app/gamepads.h"
#include "screens/play_screen.h"
#include "tests/captured_stream.h"
#include "tests/harness.h"
#include "tests/title_fixture.h"

namespace {

SDL_Event keyEvent(SDL_Keycode keycode, bool shift = false) {
    SDL_Event e{};
    e.type = SDL_EVENT_KEY_DOWN;
    e.key.key = keycode;
    e.key.down = true;
    e.key.mod = shift ? SDL_KMOD_LSHIFT : SDL_KMOD_NONE;
    return e;
}

// A gamepad of a standard pad's axes and buttons, as SDL's virtual joystick: SDL reports it
// plugged in as it would a real one. 0 when SDL could not make it.
SDL_JoystickID attachStandardPad() {
    SDL_VirtualJoystickDesc desc;
    SDL_INIT_INTERFACE(&desc);
    desc.type = SDL_JOYSTICK_TYPE_GAMEPAD;
    desc.naxes = SDL_GAMEPAD_AXIS_COUNT;
    desc.nbuttons = SDL_GAMEPAD_BUTTON_COUNT;
    desc.name = "Standard pad";
    return SDL_AttachVirtualJoystick(&desc);
}

}  // namespace

class PadPlayTest : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        game->world.clock.lastTick = 1000;
    }
    void frame() {
        now += 16;
        playFrame(*game, now, eventSource());
    }
    void send(const SDL_Event& e) {
        events.push_back(e);
        frame();
    }
    Uint64 now = 1000;
};

TEST_F(PadPlayTest, TheFocusMovesToTheNearestButtonThatWayOrInReadingOrder) {
    using T = PlayTarget;
    struct Case {
        const char* screen;  // "play", "shop", "slots" or "pause"
        PlayFocusId from;
        SDL_Keycode key;
        bool shift;
        PlayFocusId to;
    };
    const Case cases[] = {
        {"play", {T::Speaker}, SDLK_RIGHT, false, {T::Save}},
        {"play", {T::Save}, SDLK_RIGHT, false, {T::Saves}},
        {"play", {T::Shop}, SDLK_LEFT, false, {T::Menu}},
        {"play", {T::Shop}, SDLK_RIGHT, false, {T::Shop}},  // nothing further that way
        {"play", {T::Menu}, SDLK_DOWN, false, {T::Field}},
        {"play", {T::Field}, SDLK_TAB, false, {T::Speaker}},  // round the end
        {"play", {T::Speaker}, SDLK_TAB, true, {T::Field}},
        {"play", {T::Field}, SDLK_UP, false, {T::Field}},  // on the field the arrows aim
        {"shop", {T::Shop}, SDLK_DOWN, false, {T::ShopRow, 0}},
        {"shop", {T::ShopRow, 0}, SDLK_DOWN, false, {T::ShopRow, 1}},
        {"shop", {T::ShopRow, 7}, SDLK_DOWN, false, {T::ShopRow, 8}},  // scrolled into view
        {"shop", {T::ShopRow, 1}, SDLK_UP, false, {T::ShopRow, 0}},
        {"shop", {T::ShopRow, 3}, SDLK_TAB, false, {T::ShopRow, 4}},
        {"slots", {T::Slot, 1}, SDLK_RIGHT, false, {T::Slot, 2}},
        {"slots", {T::Slot, 1}, SDLK_DOWN, false, {T::Slot, 4}},
        {"slots", {T::Slot, 6}, SDLK_DOWN, false, {T::Slot, 9}},
        {"slots", {T::Slot, 8}, SDLK_DOWN, false, {T::NewSave}},
        {"slots", {T::Slot, 3}, SDLK_UP, false, {T::Saves}},
        {"pause", {T::Resume}, SDLK_DOWN, false, {T::MainMenu}},
        {"pause", {T::MainMenu}, SDLK_DOWN, false, {T::Quit}},
        {"pause", {T::Quit}, SDLK_TAB, false, {T::Resume}},
    };
    for (const Case& c : cases) {
        const std::string screen = c.screen;
        game->shop.open = screen == "shop";
        game->savesPanelOpen = screen == "slots";
        game->world.clock.paused = screen == "pause";
        game->pad.shown = true;
        game->pad.on = c.from;
        send(keyEvent(c.key, c.shift));
        EXPECT_EQ(static_cast<int>(game->pad.on.target), static_cast<int>(c.to.target))
            << c.screen << ": from " << static_cast<int>(c.from.target) << "/" << c.from.n << " by " << c.key;
        EXPECT_EQ(game->pad.on.n, c.to.n)
            << c.screen << ": from " << static_cast<int>(c.from.target) << "/" << c.from.n << " by " << c.key;
        if (c.to.target == T::ShopRow) {
            const ShopLayout shop = layoutShop(game->shop, 960.0f, 540.0f, game->world.progress, game->sprites);
            EXPECT_TRUE(shopRowVisible(shop, c.to.n)) << "row " << c.to.n << " scrolled into view";
        }
    }
}

TEST_F(PadPlayTest, TheFirstKeyOnlyShowsTheFocusAndTheMouseHidesIt) {
    send(keyEvent(SDLK_TAB));
    EXPECT_TRUE(game->pad.shown);
    EXPECT_EQ(game->pad.on.target, PlayTarget::Field) << "the field first: where the game is played";
    const Rgba markDark{75, 35, 55, 255};
    EXPECT_EQ(pixel(static_cast<int>(game->pad.aim.x), static_cast<int>(game->pad.aim.y)), markDark)
        << "the aim mark's middle";
    moveTo(100.0f, 300.0f);
    frame();
    EXPECT_FALSE(game->pad.shown);
    EXPECT_EQ(game->world.tomatoes.size(), 0u) << "showing the focus threw nothing";
    EXPECT_NE(pixel(static_cast<int>(game->pad.aim.x), static_cast<int>(game->pad.aim.y)), markDark)
        << "the mouse moved: no mark";
}

TEST_F(PadPlayTest, ReturnOnAFocusedShopRowBuysAsAClickDoes) {
    game->world.progress.points = 30;
    game->shop.open = true;
    game->pad.shown = true;
    game->pad.on = PlayFocusId{PlayTarget::ShopRow, 0};
    captureLines(std::cout);
    send(keyEvent(SDLK_RETURN));
    EXPECT_EQ(capturedLines(std::cout), "You hired your first kid!\n");
    EXPECT_EQ(game->world.progress.points, 5);
    EXPECT_EQ(game->world.progress.helperCount, 1);
    EXPECT_TRUE(game->shop.open);
}

TEST_F(PadPlayTest, SpaceThrowsAtTheMarkWhichStartsOnYorl) {
    send(keyEvent(SDLK_TAB));  // the focus shows, on the field
    send(keyEvent(SDLK_SPACE));
    ASSERT_EQ(game->world.tomatoes.size(), 1u);
    EXPECT_FALSE(game->world.tomatoes[0].missed) << "aimed at Yorl's middle, the tomato hits";
    // Held right for half a second, the mark moves off him to the right.
    const float before = game->pad.aim.x;
    SDL_Event held = keyEvent(SDLK_RIGHT);
    send(held);
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    EXPECT_GT(game->pad.aim.x, before + 150.0f);
    held.type = SDL_EVENT_KEY_UP;
    held.key.down = false;
    send(held);
    const float stopped = game->pad.aim.x;
    frame();
    EXPECT_EQ(game->pad.aim.x, stopped) << "released, the mark stays";
}

class VirtualPad : public PadPlayTest {
protected:
    void SetUp() override {
        PadPlayTest::SetUp();
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_GAMEPAD)) << SDL_GetError();
        id = attachStandardPad();
        ASSERT_NE(id, 0u) << SDL_GetError();
        pad = SDL_OpenGamepad(id);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        takeSdlEvents();
    }
    void TearDown() override {
        if (pad != nullptr) {
            SDL_CloseGamepad(pad);
        }
        if (id != 0) {
            SDL_DetachVirtualJoystick(id);
        }
        SDL_QuitSubSystem(SDL_INIT_GAMEPAD);
        PadPlayTest::TearDown();
    }
    // What SDL queued (the pad's buttons, its removal) handed to the next frame, as the app does.
    void takeSdlEvents() {
        SDL_UpdateJoysticks();
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type >= SDL_EVENT_GAMEPAD_AXIS_MOTION && e.type <= SDL_EVENT_GAMEPAD_STEAM_HANDLE_UPDATED) {
                events.push_back(e);
            }
        }
    }
    void button(SDL_GamepadButton which) {
        SDL_Joystick* joystick = SDL_GetGamepadJoystick(pad);
        SDL_SetJoystickVirtualButton(joystick, which, true);
        takeSdlEvents();
        frame();
        SDL_SetJoystickVirtualButton(joystick, which, false);
        takeSdlEvents();
        frame();
    }
    SDL_JoystickID id = 0;
    SDL_Gamepad* pad = nullptr;
};

TEST_F(VirtualPad, AThrowsAtYorlBuysInTheShopAndAPadPulledOutPauses) {
    frame();
    button(SDL_GAMEPAD_BUTTON_SOUTH);  // the focus shows, on the field, the mark on Yorl
    button(SDL_GAMEPAD_BUTTON_SOUTH);
    ASSERT_EQ(game->world.tomatoes.size(), 1u);
    EXPECT_FALSE(game->world.tomatoes[0].missed);

    game->world.progress.points = 30;
    game->shop.open = true;
    game->pad.on = PlayFocusId{PlayTarget::ShopRow, 0};
    captureLines(std::cout);
    button(SDL_GAMEPAD_BUTTON_SOUTH);
    EXPECT_EQ(capturedLines(std::cout), "You hired your first kid!\n");
    EXPECT_EQ(game->world.progress.helperCount, 1);
    button(SDL_GAMEPAD_BUTTON_EAST);
    EXPECT_FALSE(game->shop.open) << "B goes back as Escape does";

    ASSERT_FALSE(game->world.clock.paused);
    SDL_CloseGamepad(pad);
    pad = nullptr;
    SDL_DetachVirtualJoystick(id);
    id = 0;
    takeSdlEvents();
    frame();
    EXPECT_TRUE(game->world.clock.paused) << "the pad in use pulled out: the game waits";
}

// In play too a held key repeats what its press did, or nothing: a held Return on a shop row
// hires one kid, and a held Down walks down the rows.
TEST_F(PadPlayTest, AHeldKeyRepeatsWhatItsPressDidOrNothing) {
    frame();
    game->world.progress.points = 1000;
    game->shop.open = true;
    game->pad.shown = true;
    game->pad.on = PlayFocusId{PlayTarget::ShopRow, 0};
    captureLines(std::cout);
    for (int n = 0; n < 4; ++n) {
        key(SDLK_RETURN, n > 0);
        frame();
    }
    capturedLines(std::cout);
    EXPECT_EQ(game->world.progress.helperCount, 1) << "one press, one kid";
    for (int n = 0; n < 4; ++n) {
        key(SDLK_DOWN, n > 0);
        frame();
    }
    EXPECT_EQ(game->pad.on, (PlayFocusId{PlayTarget::ShopRow, 4}));
}

// The title with keys alone: the first arrow shows the focus on the view's first button, the
// arrows and Tab move it, Return presses it as a click does; before any of that Return starts
// play as ever, and the mouse hides the focus again.
class PadTitle : public TitleVisitScreen {
protected:
    void keyAndFrame(SDL_Keycode k, bool shift = false) {
        events.push_back(keyEvent(k, shift));
        frame(now += 16);
    }
    Uint64 now = 1000;
};

TEST_F(PadTitle, TheFocusMovesOverEveryViewAndReturnPressesIt) {
    struct Case {
        MenuView view;
        int from;  // in titleButtonRects' order: the speaker, then the view's buttons
        SDL_Keycode key;
        bool shift;
        int to;
    };
    const int looks = static_cast<int>(layoutTitle(title(), 960, 540).skins.skinButtons.size());
    const int sound = looks + 1, volume = looks + 2, back = looks + 3, options = looks + 4;
    const Case cases[] = {
        {MenuView::MainMenu, 1, SDLK_DOWN, false, 2},  // PLAY to CUSTOMIZATION
        {MenuView::MainMenu, 2, SDLK_UP, false, 1},
        {MenuView::MainMenu, 5, SDLK_DOWN, false, 5},  // nothing below FULLSCREEN
        {MenuView::MainMenu, 5, SDLK_TAB, false, 0},   // round to the speaker
        {MenuView::MainMenu, 0, SDLK_DOWN, false, 1},  // from the speaker down to PLAY
        {MenuView::MainMenu, 1, SDLK_TAB, true, 0},
        {MenuView::Customization, back, SDLK_LEFT, false, sound},
        {MenuView::Customization, back, SDLK_RIGHT, false, volume},
        {MenuView::Customization, 1, SDLK_RIGHT, false, 2},  // along the row of looks
        {MenuView::Customization, back, SDLK_DOWN, false, options},
        {MenuView::Options, 1, SDLK_DOWN, false, 2},  // UI SIZE down to BACK
        {MenuView::Options, 2, SDLK_UP, false, 1},
        {MenuView::Credits, 1, SDLK_UP, false, 0},
    };
    for (const Case& c : cases) {
        visit.view = c.view;
        visit.focusView = c.view;
        visit.focus = c.from;
        keyAndFrame(c.key, c.shift);
        EXPECT_EQ(visit.focus, c.to) << "view " << static_cast<int>(c.view) << " from " << c.from << " by " << c.key;
    }
    // Return on CREDITS opens the credits, as a click on it does; on BACK it comes back.
    visit.view = visit.focusView = MenuView::MainMenu;
    visit.focus = 3;
    keyAndFrame(SDLK_RETURN);
    EXPECT_EQ(visit.view, MenuView::Credits);
    EXPECT_EQ(visit.shown.focused, -1) << "the new view opens with the focus hidden";
    keyAndFrame(SDLK_DOWN);  // which the first key shows on its first button, BACK
    EXPECT_EQ(visit.shown.focused, 1);
    keyAndFrame(SDLK_RETURN);
    EXPECT_EQ(visit.view, MenuView::MainMenu);
}

// Down, Down, Return opens CUSTOMIZATION by keys. No ring shows there, so the next Return has
// its old meaning, back, and changes nothing: it must not press the first look (equip CLASSIC
// YORL over the witch look bought, and save) where the player saw nothing focused.
TEST_F(PadTitle, AViewOpenedByKeysShowsNoFocusAndReturnThereChangesNothing) {
    Progress& progress = game->world.progress;
    progress.points = 7;
    progress.skins.bought[lookIndex(YorlSkin::Witch)] = true;
    progress.skins.yorl = YorlSkin::Witch;
    ASSERT_TRUE(saveGame(game->saves, progress));
    const std::string saved = savedFile();
    frame(now);
    std::string printed;
    for (const SDL_Keycode k : {SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}) {
        events.push_back(keyEvent(k));
        printed += frame(now += 16);
    }
    ASSERT_EQ(visit.view, MenuView::Customization);
    EXPECT_EQ(visit.shown.focused, -1) << "no ring on the new view";
    events.push_back(keyEvent(SDLK_RETURN));
    printed += frame(now += 16);
    EXPECT_EQ(visit.view, MenuView::MainMenu) << "Return went back";
    EXPECT_EQ(printed, "");
    EXPECT_EQ(progress.skins.yorl, YorlSkin::Witch);
    EXPECT_EQ(savedFile(), saved) << "the save unchanged";
    EXPECT_EQ(last, TitleStep::KeepGoing);
}

// A held key repeats what its press did, or nothing: a repeat never falls through to the key's
// meaning before the press changed the view (a held Return on CREDITS opened the credits, went
// back and started play within two repeats). The arrows and Tab repeat: the focus moves on.
TEST_F(PadTitle, AHeldKeyRepeatsWhatItsPressDidOrNothing) {
    struct Case {
        const char* what;
        MenuView view;
        int focus;  // shown on this button first, or -1: hidden
        SDL_Keycode key;
        MenuView endsOn;
        TitleStep step;
        int focusAfter;  // -2: not checked
    };
    const Case cases[] = {
        {"Return on CREDITS", MenuView::MainMenu, 3, SDLK_RETURN, MenuView::Credits, TitleStep::KeepGoing, -2},
        {"Space on CREDITS", MenuView::MainMenu, 3, SDLK_SPACE, MenuView::Credits, TitleStep::KeepGoing, -2},
        {"Return on BACK", MenuView::Credits, 1, SDLK_RETURN, MenuView::MainMenu, TitleStep::KeepGoing, -2},
        {"Return, no focus, on a view", MenuView::Credits, -1, SDLK_RETURN, MenuView::MainMenu, TitleStep::KeepGoing,
         -2},
        {"Escape on a view", MenuView::Customization, -1, SDLK_ESCAPE, MenuView::MainMenu, TitleStep::KeepGoing, -2},
        {"Down from PLAY", MenuView::MainMenu, 1, SDLK_DOWN, MenuView::MainMenu, TitleStep::KeepGoing, 5},
        {"Tab from the speaker", MenuView::MainMenu, 0, SDLK_TAB, MenuView::MainMenu, TitleStep::KeepGoing, 4},
    };
    for (const Case& c : cases) {
        visit = openTitleVisit(title(), now);
        visit.view = c.view;
        visit.focusView = c.view;
        visit.focus = c.focus;
        for (int n = 0; n < 4; ++n) {
            key(c.key, n > 0);  // the press, then three repeats
            frame(now += 16);
            if (last != TitleStep::KeepGoing) {
                break;
            }
        }
        EXPECT_EQ(visit.view, c.endsOn) << c.what;
        EXPECT_EQ(last, c.step) << c.what;
        if (c.focusAfter != -2) {
            EXPECT_EQ(visit.focus, c.focusAfter) << c.what;
        }
    }
    // A Return held over from the pause's MAIN MENU reaches the title as repeats alone.
    visit = openTitleVisit(title(), now);
    key(SDLK_RETURN, true);
    frame(now += 16);
    EXPECT_EQ(last, TitleStep::KeepGoing) << "a repeat does not start play";
}

TEST_F(PadTitle, ReturnStartsAsEverUntilAKeyShowsTheFocusAndTheMouseHidesIt) {
    frame(now);
    keyAndFrame(SDLK_RETURN);
    EXPECT_EQ(last, TitleStep::Start) << "no focus shown: Return starts play";

    visit = openTitleVisit(title(), now);
    keyAndFrame(SDLK_DOWN);
    EXPECT_EQ(visit.focus, 1) << "shown on PLAY, not moved";
    EXPECT_EQ(visit.shown.focused, 1) << "and drawn";
    moveTo(10.0f, 10.0f);
    frame(now += 16, 10.0f, 10.0f);
    EXPECT_EQ(visit.focus, -1);
    EXPECT_EQ(visit.shown.focused, -1) << "the title drawn as a mouse player sees it";
}

// With a pad plugged in, the title says in one line at its top left what the pad's buttons do;
// it goes when the pad does, and a mouse player's title is the same as ever.
TEST_F(PadTitle, APadPluggedInIsToldOnTheTitlesTopLine) {
    // Changed pixels outside the line's band, then inside it.
    const auto changed = [](const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int outside = 0, band = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) {
                (i / 960 < 40 && i % 960 < 880 ? band : outside) += 1;
            }
        }
        return std::pair{outside, band};
    };
    frame(now);
    const std::vector<Uint32> plain = readWindow();
    game->gamepadConnected = true;
    frame(now += 16);
    EXPECT_TRUE(visit.shown.gamepadHelp) << "the change is drawn";
    const std::vector<Uint32> withPad = readWindow();
    const auto [outside, band] = changed(plain, withPad);
    EXPECT_EQ(outside, 0) << "nothing outside the line's band changes (the speaker keeps its corner)";
    EXPECT_GT(band, 200) << "the line is drawn";
    savePng("title-gamepad-help");
    game->gamepadConnected = false;
    frame(now += 16);
    EXPECT_EQ(readWindow(), plain) << "the pad gone, the title is as a mouse player knows it";
}

// The program opens a pad as SDL reports it plugged in, and closes it when pulled out.
TEST_F(PadPlayTest, APadPluggedInIsOpenedAndOnePulledOutClosed) {
    ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_GAMEPAD)) << SDL_GetError();
    const SDL_JoystickID id = attachStandardPad();
    ASSERT_NE(id, 0u) << SDL_GetError();
    Gamepads pads;
    const auto follow = [&] {
        int opened = 0;
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            opened += followGamepads(pads, e) ? 1 : 0;
        }
        return opened;
    };
    EXPECT_EQ(follow(), 1);
    ASSERT_EQ(pads.open.size(), 1u);
    EXPECT_EQ(SDL_GetGamepadID(pads.open[0].get()), id);
    SDL_DetachVirtualJoystick(id);
    EXPECT_EQ(follow(), 0);
    EXPECT_TRUE(pads.open.empty());
    SDL_QuitSubSystem(SDL_INIT_GAMEPAD);
}
