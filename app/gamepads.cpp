#include "app/gamepads.h"

#include <algorithm>

bool followGamepads(Gamepads& pads, const SDL_Event& event) {
    const auto isIt = [&](const GamepadHandle& pad) { return SDL_GetGamepadID(pad.get()) == event.gdevice.which; };
    if (event.type == SDL_EVENT_GAMEPAD_ADDED) {
        // SDL may report a pad twice (at start, once for the pads it found and once as added).
        if (std::any_of(pads.open.begin(), pads.open.end(), isIt)) {
            return false;
        }
        if (SDL_Gamepad* pad = SDL_OpenGamepad(event.gdevice.which)) {
            pads.open.emplace_back(pad);
            return true;
        }
    } else if (event.type == SDL_EVENT_GAMEPAD_REMOVED) {
        std::erase_if(pads.open, isIt);
    }
    return false;
}
