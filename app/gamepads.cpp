#include "app/gamepads.h"

#include <algorithm>

void followGamepads(Gamepads& pads, const SDL_Event& event) {
    if (event.type == SDL_EVENT_GAMEPAD_ADDED) {
        if (SDL_Gamepad* pad = SDL_OpenGamepad(event.gdevice.which)) {
            pads.open.emplace_back(pad);
        }
    } else if (event.type == SDL_EVENT_GAMEPAD_REMOVED) {
        std::erase_if(pads.open,
                      [&](const GamepadHandle& pad) { return SDL_GetGamepadID(pad.get()) == event.gdevice.which; });
    }
}
