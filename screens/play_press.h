// A press on the play screen, wherever it comes from (the mouse, a finger, or a key or a
// gamepad's button on a focused control): the control under it or the one the focus is on, in
// the frame's list of controls, and what each of them does; where none takes it, the field.
#pragma once

#include "screens/game.h"
#include "screens/play_layout.h"

// What the frame's events asked of the loop.
struct FrameFlags {
    bool quit = false;
    bool returnToTitle = false;
    bool stopTakingEvents = false;
};

// The world picks up where it stood: no time passed for it while paused.
void resumePlay(Game& game, Uint64 now);

// Escape: an open panel closes first; otherwise it pauses, or resumes from the pause.
void escape(Game& game, Uint64 now);

// A throw at a point of the field: a click's, a touch's, or the aim mark's.
void throwAt(Game& game, const PlayLayout& layout, Vec2 at);

// What a press on `control` does, by which control it is; nothing where it takes no presses.
void pressControl(Game& game, const PlayControl& control, Uint64 now, FrameFlags& flags);

// A left press (`fromMouse`) or a touch at (x, y): the shop's scroll bar (the mouse's alone),
// then the control under it; where none is, an open panel or the pause takes it, or else it is
// a throw: true then.
bool press(Game& game, const PlayLayout& layout, float x, float y, bool fromMouse, Uint64 now, FrameFlags& flags);
