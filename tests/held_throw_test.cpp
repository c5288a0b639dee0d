// Hold to throw, through the play screen's real event path with a synthetic clock: a held press
// that threw on the field throws once in its first third of a second, then at most 8 a second,
// at the point held; keys and pads always repeat so, the mouse and a finger only with HOLD TO
// THROW on; a press on a control, a panel or the pause never repeats, and letting go, the pause
// or the window losing focus ends a hold at once.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "screens/play_layout.h"
#include "screens/play_screen.h"
#include "tests/harness.h"

namespace {

constexpr Uint64 kFrameMs = 16;

SDL_Event keyOf(SDL_EventType type, SDL_Keycode keycode) {
    SDL_Event e{};
    e.type = type;
    e.key.key = keycode;
    e.key.down = type == SDL_EVENT_KEY_DOWN;
    return e;
}

SDL_Event padButtonOf(SDL_EventType type, SDL_GamepadButton button) {
    SDL_Event e{};
    e.type = type;
    e.gbutton.which = 7;
    e.gbutton.button = static_cast<Uint8>(button);
    e.gbutton.down = type == SDL_EVENT_GAMEPAD_BUTTON_DOWN;
    return e;
}

SDL_Event triggerAt(Sint16 value) {
    SDL_Event e{};
    e.type = SDL_EVENT_GAMEPAD_AXIS_MOTION;
    e.gaxis.which = 7;
    e.gaxis.axis = SDL_GAMEPAD_AXIS_RIGHT_TRIGGER;
    e.gaxis.value = value;
    return e;
}

SDL_Event fingerOf(SDL_EventType type, float u, float v) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerID = 3;
    e.tfinger.x = u;
    e.tfinger.y = v;
    return e;
}

SDL_Event mouseOf(SDL_EventType type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.down = type == SDL_EVENT_MOUSE_BUTTON_DOWN;
    e.button.x = x;
    e.button.y = y;
    return e;
}

}  // namespace

class HeldThrowTest : public Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        game->world.clock.lastTick = now;
        frame();
    }
    void frame() {
        now += kFrameMs;
        playFrame(*game, now, eventSource());
        // A miss that can no longer change moves to the settled ones; none is dropped so soon.
        const std::size_t thrown = game->world.tomatoes.size() + game->world.settledMisses.size();
        if (thrown > seen) {
            thrownAt.insert(thrownAt.end(), thrown - seen, game->world.frameNow);
        }
        seen = thrown;
    }
    void framesFor(Uint64 ms) {
        for (Uint64 t = 0; t < ms; t += kFrameMs) {
            frame();
        }
    }
    // Yorl's middle now, in layout units.
    SDL_FPoint yorl() {
        const SDL_FRect box = layoutPlayScreen(*game).field.yorlBox;
        return SDL_FPoint{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
    }
    // The focus shown on the field (the mouse hides it, the first key shows it there): the aim
    // mark stands on Yorl.
    void aimWithKeys() {
        moveTo(10.0f, 500.0f);
        events.push_back(keyOf(SDL_EVENT_KEY_DOWN, SDLK_TAB));
        frame();
    }
    void forgetThrows() {
        game->world.tomatoes.clear();
        game->world.settledMisses.clear();
        seen = 0;
        thrownAt.clear();
    }
    // Throws since the hold began at `from` (play time), within its first `ms`.
    int throwsWithin(Uint64 from, Uint64 ms) const {
        int n = 0;
        for (const Uint64 at : thrownAt) {
            n += at >= from && at < from + ms ? 1 : 0;
        }
        return n;
    }
    Uint64 now = 1000;
    std::size_t seen = 0;
    std::vector<Uint64> thrownAt;  // play time of each throw
};

// Each way of holding, held 3 s on the field: one throw in the first third of a second, then no
// more than 8 a second, and nothing once let go; the mouse and a finger only with the option on.
TEST_F(HeldThrowTest, AHeldPressThrowsOnceThenAtMostEightASecondUntilLetGo) {
    const SDL_FPoint at{600.0f, 300.0f};
    const float u = at.x / 960.0f;
    const float v = at.y / 540.0f;
    const struct Case {
        const char* name;
        bool option;
        bool keys;
        SDL_Event down;
        SDL_Event up;
        bool repeats;
    } cases[] = {
        {"Space", false, true, keyOf(SDL_EVENT_KEY_DOWN, SDLK_SPACE), keyOf(SDL_EVENT_KEY_UP, SDLK_SPACE), true},
        {"Return", false, true, keyOf(SDL_EVENT_KEY_DOWN, SDLK_RETURN), keyOf(SDL_EVENT_KEY_UP, SDLK_RETURN), true},
        {"A", false, true, padButtonOf(SDL_EVENT_GAMEPAD_BUTTON_DOWN, SDL_GAMEPAD_BUTTON_SOUTH),
         padButtonOf(SDL_EVENT_GAMEPAD_BUTTON_UP, SDL_GAMEPAD_BUTTON_SOUTH), true},
        {"the right trigger", false, true, triggerAt(32767), triggerAt(0), true},
        {"the mouse, HOLD TO THROW on", true, false, mouseOf(SDL_EVENT_MOUSE_BUTTON_DOWN, at.x, at.y),
         mouseOf(SDL_EVENT_MOUSE_BUTTON_UP, at.x, at.y), true},
        {"a finger, HOLD TO THROW on", true, false, fingerOf(SDL_EVENT_FINGER_DOWN, u, v),
         fingerOf(SDL_EVENT_FINGER_UP, u, v), true},
        {"the mouse, HOLD TO THROW off", false, false, mouseOf(SDL_EVENT_MOUSE_BUTTON_DOWN, at.x, at.y),
         mouseOf(SDL_EVENT_MOUSE_BUTTON_UP, at.x, at.y), false},
        {"a finger, HOLD TO THROW off", false, false, fingerOf(SDL_EVENT_FINGER_DOWN, u, v),
         fingerOf(SDL_EVENT_FINGER_UP, u, v), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->settings.holdToThrow = c.option;
        forgetThrows();
        if (c.keys) {
            aimWithKeys();
        }
        events.push_back(c.down);
        frame();
        const Uint64 began = game->world.frameNow;
        framesFor(3000);
        EXPECT_EQ(throwsWithin(began, 333), 1) << "one throw in the hold's first third of a second";
        for (Uint64 second = 0; second < 3; ++second) {
            EXPECT_LE(throwsWithin(began + 333 + second * 1000, 1000), 8) << "at most 8 a second";
        }
        const int held = static_cast<int>(thrownAt.size());
        EXPECT_EQ(held > 1, c.repeats) << held << " throws";
        if (c.repeats) {
            EXPECT_GE(held, 21) << "a steady 8 a second after the first third";
        }
        events.push_back(c.up);
        frame();
        const std::size_t letGo = thrownAt.size();
        framesFor(1000);
        EXPECT_EQ(thrownAt.size(), letGo) << "let go: no more";
        if (!c.keys) {
            const Vec2 target = game->world.tomatoes.back().target;
            EXPECT_NEAR(target.x, at.x, 0.5f) << "thrown at the point held";
        }
    }
}

// The mouse held and moved: each throw goes where the pointer is now.
TEST_F(HeldThrowTest, AHeldPointerThrowsWhereItMovesTo) {
    game->settings.holdToThrow = true;
    events.push_back(mouseOf(SDL_EVENT_MOUSE_BUTTON_DOWN, 500.0f, 300.0f));
    frame();
    moveTo(700.0f, 400.0f);
    framesFor(400);
    ASSERT_EQ(game->world.tomatoes.size(), 2u);
    EXPECT_NEAR(game->world.tomatoes[1].target.x, 700.0f, 0.5f);
    EXPECT_NEAR(game->world.tomatoes[1].target.y, 400.0f, 0.5f);
}

// A press that lands on a control, an open panel or the pause never repeats: SHOP held opens the
// shop once, a shop row held hires one kid, and the field under the pause or a panel throws
// nothing.
TEST_F(HeldThrowTest, NothingRepeatsOnButtonsPanelsOrThePause) {
    game->settings.holdToThrow = true;
    game->world.progress.points = 1000;
    const SDL_FRect shop = topRowRect(PlayTarget::Shop, 960.0f);
    pressAt(shop.x + 10.0f, shop.y + 10.0f);
    framesFor(2000);
    EXPECT_TRUE(game->shop.open) << "opened once, not opened and closed again";
    const PlayLayout layout = layoutPlayScreen(*game);
    const PlayControl* row = findControl(layout.controls, PlayFocusId{PlayTarget::ShopRow, 0});
    ASSERT_NE(row, nullptr);
    releaseAt(shop.x + 10.0f, shop.y + 10.0f);
    pressAt(row->button.rect.x + 10.0f, row->button.rect.y + 10.0f);
    framesFor(2000);
    EXPECT_EQ(game->world.progress.helperCount, 1) << "a held press on the shop buys once";
    game->world.helpers.clear();  // the kid sent home: only the player's throws are counted
    game->world.progress.helperCount = 0;
    forgetThrows();
    releaseAt(row->button.rect.x + 10.0f, row->button.rect.y + 10.0f);
    pressAt(100.0f, 400.0f);  // the field, under nothing but the open shop's side
    framesFor(1000);
    releaseAt(100.0f, 400.0f);
    events.push_back(keyOf(SDL_EVENT_KEY_DOWN, SDLK_ESCAPE));  // the shop closes
    frame();
    events.push_back(keyOf(SDL_EVENT_KEY_DOWN, SDLK_ESCAPE));  // the game pauses
    frame();
    ASSERT_TRUE(game->world.clock.paused);
    pressAt(100.0f, 400.0f);
    framesFor(1000);
    EXPECT_EQ(thrownAt.size(), 0u) << "the panel and the pause take the press: no throw";
}

// A hold ends at once when the game pauses, a panel opens or the window loses focus.
TEST_F(HeldThrowTest, ThePauseAPanelOrTheLostFocusEndsAHold) {
    game->settings.holdToThrow = true;
    const std::vector<std::pair<const char*, std::function<void()>>> endings = {
        {"Escape pauses", [&] { events.push_back(keyOf(SDL_EVENT_KEY_DOWN, SDLK_ESCAPE)); }},
        {"a finger opens the shop", [&] {
             const SDL_FRect shop = topRowRect(PlayTarget::Shop, 960.0f);
             SDL_Event press = fingerOf(SDL_EVENT_FINGER_DOWN, (shop.x + 10.0f) / 960.0f, (shop.y + 10.0f) / 540.0f);
             press.tfinger.fingerID = 9;
             events.push_back(press);
         }},
        {"the window loses focus", [&] {
             SDL_Event e{};
             e.type = SDL_EVENT_WINDOW_FOCUS_LOST;
             events.push_back(e);
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        if (game->world.clock.paused) {
            events.push_back(keyOf(SDL_EVENT_KEY_DOWN, SDLK_ESCAPE));
        }
        if (game->shop.open) {
            events.push_back(keyOf(SDL_EVENT_KEY_DOWN, SDLK_ESCAPE));
        }
        frame();
        events.push_back(mouseOf(SDL_EVENT_MOUSE_BUTTON_DOWN, 600.0f, 300.0f));
        framesFor(500);
        ASSERT_GT(thrownAt.size(), 1u) << "repeating";
        end();
        frame();
        const std::size_t ended = thrownAt.size();
        if (game->world.clock.paused || game->shop.open) {
            events.push_back(keyOf(SDL_EVENT_KEY_DOWN, SDLK_ESCAPE));  // back in play, still held
            frame();
        }
        framesFor(1000);
        EXPECT_EQ(thrownAt.size(), ended) << "ended at once";
        events.push_back(mouseOf(SDL_EVENT_MOUSE_BUTTON_UP, 600.0f, 300.0f));
        forgetThrows();
    }
}

// What a player gets: Space held 3 s with the mark kept on Yorl, or the mouse held on him with HOLD
// TO THROW on, scores at least 15 points once the tomatoes are eaten; the mouse with it off, one.
TEST_F(HeldThrowTest, ThreeSecondsHeldOnYorlScoreFifteenPoints) {
    const struct Case {
        const char* name;
        bool keys;
        bool option;
        int fewest;
        int most;
    } cases[] = {
        {"Space", true, false, 15, 1000},
        {"the mouse, HOLD TO THROW on", false, true, 15, 1000},
        {"the mouse, HOLD TO THROW off", false, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->settings.holdToThrow = c.option;
        game->world.progress.points = 0;
        SDL_Event down{};
        SDL_Event up{};
        if (c.keys) {
            aimWithKeys();
            down = keyOf(SDL_EVENT_KEY_DOWN, SDLK_SPACE);
            up = keyOf(SDL_EVENT_KEY_UP, SDLK_SPACE);
        } else {
            const SDL_FPoint on = yorl();
            down = mouseOf(SDL_EVENT_MOUSE_BUTTON_DOWN, on.x, on.y);
            up = mouseOf(SDL_EVENT_MOUSE_BUTTON_UP, on.x, on.y);
        }
        events.push_back(down);
        for (Uint64 t = 0; t < 3000; t += kFrameMs) {
            // The player keeps the pointer or the mark on Yorl as he walks.
            if (c.keys) {
                game->pad.aimPlaced = false;  // the mark goes to Yorl's middle this frame
            } else {
                const SDL_FPoint on = yorl();
                moveTo(on.x, on.y);
            }
            frame();
        }
        events.push_back(up);
        framesFor(12000);  // every tomato eaten
        EXPECT_GE(game->world.progress.points, c.fewest);
        EXPECT_LE(game->world.progress.points, c.most);
    }
}
