// The headless fixture every screen test uses: SDL on the dummy video driver with a hidden
// 960 by 540 window and the software renderer, the real font and sprites from the embedded
// store, a temporary save folder, and helpers to build events, run frames at chosen tick
// counts and read pixels back.
#pragma once

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "screens/game.h"
#include "drawing/event_source.h"
#include "drawing/text.h"
#include "tests/save_records.h"

// The headless renderer and interface font every test shares; each test's game record
// borrows them through its own drawing context.
SDL_Renderer* testRenderer();
TTF_Font* testFont();

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgba& c);

class Screen : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Events handed to the next frame; what a frame leaves stays for the one after.
    std::deque<SDL_Event> events;
    EventSource eventSource();

    void pressAt(float x, float y, Uint8 button = SDL_BUTTON_LEFT);
    void touchAt(float u, float v);
    void releaseAt(float x, float y, Uint8 button = SDL_BUTTON_LEFT);
    void moveTo(float x, float y);
    void wheel(float notches);
    void key(SDL_Keycode key, bool repeat = false);  // `repeat`: the system's repeat of a held key
    void quit();

    // Draws at `scale` window pixels per layout unit (a 150 % display: 1.5) in a window of
    // `w` by `h` layout units; the fixture starts at 1 in 960 by 540.
    void useScale(float scale, int w = 960, int h = 540);

    Rgba pixel(int x, int y);               // in window pixels
    void savePng(const std::string& name);  // into the test output folder, for a person to look at

    // The save folder's base for this test; removed afterwards. The game record saves there.
    std::filesystem::path saveFolder;
    std::unique_ptr<Game> game;

    // What the title screen borrows from the record.
    TitleWorld& title();
    std::string savedFile() const;  // the active slot's file, or "" when there is none

private:
    std::unique_ptr<TitleWorld> titleWorld;
};

// The real SpriteSet is loaded once per test binary and shared (decoding it takes a while).
const SpriteSet& sharedSprites();
// The same pictures kept as whole canvases, one texture each: the plain way the lean set must
// look the same as. The tomato animation is the one for `splatDensity` (see splatDensityFor).
const SpriteSet& wholeCanvasSprites(int splatDensity = 1);

// Every pixel of the window, and a report of where two such readings differ ("" when equal).
std::vector<Uint32> readWindow();
std::string compareWindows(const std::vector<Uint32>& expected, const std::vector<Uint32>& actual, int width);
