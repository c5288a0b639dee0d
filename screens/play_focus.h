// A key or a gamepad in play: which button it is on (the top row, the open panel's buttons, the
// pause's) or the field, where an aim mark moved by the arrows, the D-pad or the left stick
// shows where a throw from the pad lands.
#pragma once

#include <SDL3/SDL.h>

#include <span>
#include <vector>

#include "rules/play_field.h"
#include "screens/focus.h"
#include "screens/play_controls.h"

struct PlayFocusTarget {
    PlayFocusId id;
    SDL_FRect rect{};
};

// What a key or a gamepad left in play between frames.
struct PadPlay {
    bool shown = false;  // a key or a pad was used since the mouse last moved or a finger touched
    PlayFocusId on;
    Vec2 aim{};                          // the aim mark, in layout units
    bool aimPlaced = false;              // false: the mark goes to Yorl's middle in the next frame
    float stickX = 0.0f, stickY = 0.0f;  // the left stick, -1 to 1
    unsigned heldArrows = 0;             // the arrows or D-pad held down, a bit each (up, down, left, right)
    bool triggerHeld = false;            // the right trigger is down: it throws once per pull
    SDL_JoystickID padInUse = 0;         // the pad last used, 0 for none
};

// The frame's focusable controls in reading order: while paused the pause's three buttons;
// otherwise the top row, then the save slots' buttons or the shop's rows while one is open, or
// else the field.
std::vector<PlayFocusTarget> playFocusTargets(std::span<const PlayControl> controls);

// Where `pad.on` stands in `targets`; where it is not there, the button that opens the panel it
// was in (a panel closed, the pause ended), else the first target after the top row (the open
// panel's first button, or the field), else the first.
int focusedTarget(const PadPlay& pad, const std::vector<PlayFocusTarget>& targets);

// Moves the aim mark by the arrows held and the left stick over `dt` seconds, within the field
// below the top row.
void moveAim(PadPlay& pad, const PlayField& field, float dt);

// Takes an arrow key's or a D-pad button's press or release into `pad.heldArrows`; true when it
// was one.
bool holdDirection(PadPlay& pad, const SDL_Event& event);
