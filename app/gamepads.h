// The gamepads plugged in, opened as SDL reports them (at start and whenever one is plugged in
// later): SDL sends an opened pad's buttons and sticks as events, which the screens take. A pad
// pulled out is closed; the play screen hears of it too, and pauses when it was the one in use.
#pragma once

#include <SDL3/SDL.h>

#include <memory>
#include <vector>

struct GamepadCloser {
    void operator()(SDL_Gamepad* pad) const { SDL_CloseGamepad(pad); }
};
using GamepadHandle = std::unique_ptr<SDL_Gamepad, GamepadCloser>;

struct Gamepads {
    std::vector<GamepadHandle> open;
};

// Opens a pad just added, closes one just removed; other events change nothing. True when a pad
// was opened.
bool followGamepads(Gamepads& pads, const SDL_Event& event);
