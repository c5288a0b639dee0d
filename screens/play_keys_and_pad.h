// The play screen with the keys and a gamepad: a focus over the buttons of what shows (the top
// row, the open panel, the pause) and the field, where an aim mark stands in for the pointer. A
// press on a focused control does what a click on it does; a throw at the mark is a click's throw.
// Nothing is shown or changed for a mouse player until a key or a pad is used.
#pragma once

#include <SDL3/SDL.h>

#include <vector>

#include "screens/game.h"
#include "screens/play_focus.h"
#include "screens/play_press.h"

// What a key or a gamepad does in play, before anything else sees the event; true when taken.
bool takePadEvent(Game& game, const PlayLayout& layout, const SDL_Event& event, Uint64 now, FrameFlags& flags);

// The aim mark's move for this frame (held arrows, the D-pad, the stick), after the events.
void moveAimThisFrame(Game& game, const PlayLayout& layout);

// The focus ring on the focused button, or the aim mark on the field, once a key or pad is used.
void drawPadFocus(Game& game, const PlayLayout& layout);
