// A key or a gamepad in play: which button it is on (the top row, the open panel's buttons, the
// pause's) or the field, where an aim mark moved by the arrows, the D-pad or the left stick
// shows where a throw from the pad lands.
#pragma once

#include <SDL3/SDL.h>

#include <vector>

#include "rules/play_field.h"
#include "screens/focus.h"
#include "screens/save_slots.h"
#include "screens/shop_panel.h"

struct PauseLayout;  // screens/pause.h, which needs the game record this is part of

enum class PlayTarget {
    Speaker,
    Save,
    Saves,
    Menu,
    Shop,
    Slot,
    NewSave,
    Export,
    Import,
    ShopRow,
    Field,
    Resume,
    MainMenu,
    Quit
};

// A target by what it is, so that the focus stays on it while the buttons around it change.
struct PlayFocusId {
    PlayTarget target = PlayTarget::Field;
    int n = 0;  // which slot or shop row
    bool operator==(const PlayFocusId&) const = default;
};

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

// The screen's targets in reading order: while paused the pause's three buttons; otherwise the
// top row, then the save slots' buttons or the shop's rows while one is open, or else the field.
std::vector<PlayFocusTarget> playFocusTargets(const PauseLayout& pause, const SavesPanelLayout& saves,
                                              const ShopLayout& shop, const SDL_FRect& speaker,
                                              const SDL_FRect& shopButton, float windowWidth, float windowHeight,
                                              bool paused, bool savesOpen, bool shopOpen);

// Where `pad.on` stands in `targets`; where it is not there, the button that opens the panel it
// was in (a panel closed, the pause ended), else the first of the open panel's buttons (one
// opened), else the field, else the first.
int focusedTarget(const PadPlay& pad, const std::vector<PlayFocusTarget>& targets);

// Moves the aim mark by the arrows held and the left stick over `dt` seconds, within the field
// below the top row.
void moveAim(PadPlay& pad, const PlayField& field, float dt);

// Takes an arrow key's or a D-pad button's press or release into `pad.heldArrows`; true when it
// was one.
bool holdDirection(PadPlay& pad, const SDL_Event& event);
