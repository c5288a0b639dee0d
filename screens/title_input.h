// The title's input and focus: keys, the mouse, a finger and a gamepad, what a press on each
// button does, and the button a key or a pad is on.
#pragma once

#include "drawing/event_source.h"
#include "screens/title_layout.h"
#include "screens/title_state.h"

// Takes the queued events; true when there were any. A quit ends the taking at once: what is
// queued behind it stays queued.
bool takeTitleEvents(TitleVisit& visit, TitleWorld& world, const TitleLayout& layout, const EventSource& nextEvent);

// The button the focus is on, or -1 while it is hidden: the ring is drawn on it, and Return and
// Space press it, so what the player sees and what a key does cannot disagree. A focus left on
// another view is hidden: a view opens with no ring, and Return and Space keep their old
// meaning there until a key shows the focus again.
int liveFocus(const TitleVisit& visit, const TitleLayout& layout);
