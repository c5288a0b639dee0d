// Hold to throw: while a press that threw on the field is held, the game keeps throwing, once
// the hold has lasted longer than a click and then at a steady pace no faster than a quick
// player clicks. Each throw is a click's throw at the point held: under the pointer or the
// finger as it moves, or at the aim mark for keys and pads. Keys and pads (Space, Return, A, the
// right trigger) always repeat so; the mouse and a finger only with HOLD TO THROW on. A press
// that lands on a control never starts one; letting go, a panel opening, the pause, leaving
// play or the window losing focus ends it at once.
#pragma once

#include <SDL3/SDL.h>

#include "base/geometry.h"

struct Game;
struct PlayLayout;

// A click lasts less than this; a press held longer starts repeating.
constexpr Uint64 kHoldBeforeRepeatMs = 340;
// From one repeated throw to the next: 8 a second.
constexpr Uint64 kHeldThrowPeriodMs = 125;

// What holds the throw.
enum class HoldBy { Nothing, Mouse, Finger, Key, PadButton, Trigger };

struct HeldThrow {
    HoldBy by = HoldBy::Nothing;
    SDL_FingerID finger = 0;   // HoldBy::Finger
    SDL_Keycode key = 0;       // HoldBy::Key
    SDL_JoystickID pad = 0;    // HoldBy::PadButton and HoldBy::Trigger
    Uint8 button = 0;          // HoldBy::PadButton
    Vec2 at{};                 // the pointer's or the finger's point, layout units
    Uint64 nextThrowAt = 0;    // play time (ms) of the next throw
};

// A key's, a pad button's or the trigger's throw at the aim mark, from `event`: it holds until
// that key or button is let go.
void holdKeyOrPadThrow(Game& game, const SDL_Event& event);

// The mouse's or a finger's throw at `at` from `event` (a button or a finger coming down): it
// holds while HOLD TO THROW is on.
void holdPointerThrow(Game& game, const SDL_Event& event, Vec2 at);

// Follows the holding pointer or finger as it moves, and ends the hold when what holds it is
// let go or the window loses focus. Every event of the frame passes here first.
void followHeldThrow(Game& game, const PlayLayout& layout, const SDL_Event& event);

// Once a frame, after its events: the throw that is due, if any; the hold ends where play no
// longer takes throws (the pause, an open panel, the focus off the field for keys and pads).
void repeatHeldThrow(Game& game, const PlayLayout& layout);

// Ends the hold at once.
inline void letGoOfThrow(HeldThrow& held) { held = HeldThrow{}; }
