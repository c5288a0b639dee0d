// Which button a key or a gamepad is on. The arrow keys and the D-pad go to the nearest button
// that way; Tab and the shoulder buttons go through them in reading order. Nothing shows until
// a key or a pad is used, and it hides again when the mouse moves or a finger touches, so a
// mouse player sees the game as ever.
#pragma once

#include <SDL3/SDL.h>

#include <span>

enum class FocusStep { Up, Down, Left, Right, Next, Previous };

// What a key or a gamepad's button asks of the focus and the aim.
enum class PadCommand { None, Up, Down, Left, Right, Next, Previous, Press, Back, Pause };

// The command of a key press (arrows, Tab and Shift+Tab, Return and Space) or of a gamepad's
// button (the D-pad, A, B, Start, the shoulder buttons); None for anything else. Escape is not
// one: the screens already answer it.
PadCommand padCommandOf(const SDL_Event& event);

// Up, Down, Left or Right for an arrow key or a D-pad button pressed or let go (the aim mark
// moves while one is held); None for anything else.
PadCommand directionOf(const SDL_Event& event);

// The step a command asks for, when it is one.
bool focusStepOf(PadCommand command, FocusStep& step);

// From target `from` by `step` among `targets` (a screen's buttons in reading order): by a
// direction, the nearest whose centre lies that way, a distance across counting twice one
// along; by Next or Previous, the neighbour in reading order, round the ends. From a target
// out of range, the first. Where nothing lies that way, `from` itself.
int stepFocus(std::span<const SDL_FRect> targets, int from, FocusStep step);

