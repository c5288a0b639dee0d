// The title screen's visit: a softened, dimmed live preview of the game drifting with the mouse,
// the game's name, and one of three views (main menu, customization, credits). One pass of it,
// and its rest: a pass that would show what the window already shows draws nothing, and the
// loop may wait for an event. A visit ends with a decision to play or to quit. What it keeps is
// screens/title_state.h's, its input and focus screens/title_input.h's, its drawing
// screens/title_drawing.h's.
#pragma once

#include <SDL3/SDL.h>

#include "drawing/event_source.h"
#include "screens/title_state.h"

// The last pass drew: the caller presents it.
inline bool titleDrew(const TitleVisit& visit) { return visit.picture == TitlePicture::Drawn; }
// Something on the title moves: the next pass comes soon rather than on an event.
inline bool titleComesBackSoon(const TitleVisit& visit) { return visit.next == TitleNextPass::Soon; }

// Where the parallax heads for the mouse at (mouseX, mouseY).
void parallaxTarget(float mouseX, float mouseY, float windowWidth, float windowHeight, float& x, float& y);

// Moves the shift toward the mouse by a share that grows with the frame time, capped at 0.8.
void updateParallax(TitleVisit& visit, float mouseX, float mouseY, float windowWidth, float windowHeight,
                    float elapsedSeconds);

// Its textures and font go with the visit.
TitleVisit openTitleVisit(TitleWorld& world, Uint64 now);

// The same, made ahead while the splash still shows, so that the title follows it at once; what
// went wrong is held until sayHeldTitleLines, when the title is set up after the save is loaded
// (and never said, should the game end before that).
TitleVisit openTitleVisitAhead(TitleWorld& world, Uint64 now);
void sayHeldTitleLines(TitleVisit& visit, TitleWorld& world);

enum class TitleStep { KeepGoing, Start, Quit };

// One pass: events, then (unless the visit ends) parallax and drawing. The caller presents
// when titleDrew; a pass that would show the same picture again draws nothing.
TitleStep titleFrame(TitleVisit& visit, TitleWorld& world, Uint64 now, const EventSource& nextEvent, float mouseX,
                     float mouseY);

// Draws a first frame of the visit into the window's back buffer without presenting it, so that
// everything it needs (the preview, the composed backdrop, the title and the labels) is made
// before the window shows it. The caller draws over it before its next present.
void rehearseTitleFrame(TitleVisit& visit, TitleWorld& world, Uint64 now);
