// When SDL calls for the next frame. SDL owns the loop (SDL_HINT_MAIN_CALLBACK_RATE); a screen
// says after each frame how long to rest, or that nothing will change until an event arrives.
// Where the platform paces frames itself (a browser), SDL ignores both.
#pragma once

#include <SDL3/SDL.h>

// The next frame comes `restMs` after this one's work, which began at `frameStartedNs`
// (SDL_GetTicksNS): a rest after the work, whatever the work cost.
void restAfterFrame(Uint64 frameStartedNs, Uint64 restMs);

// The next frame comes `periodNs` after this one began, however long its work took.
void keepFramePeriod(Uint64 periodNs);

// No frame until the next event: at rest, the program costs nothing.
void sleepUntilEvent();

// The play screen's pace. Drawn, a frame rests a few milliseconds after its work, and never
// comes sooner than the display shows a new picture: in step with it where the renderer waits
// for the display (vsync), else a display's period after the last frame began (the software
// renderer), at 60 a second where the display does not say its rate. Unseen (a hidden window),
// nothing is drawn, but the world steps at the pace it had when seen: each kid's next throw is
// counted from the step that sees it due, so fewer, longer steps would make every throw later
// and the kids earn less. The step alone costs little.
struct PlayPacing {
    Uint64 lastFrameNs = 0;    // when the last play frame began
    Uint64 shownPeriodNs = 0;  // from one drawn play frame to the next, smoothed
};

// The time between two pictures of a display refreshing `refreshHz` times a second; a display
// that says 0 (a virtual one, Xvfb) is taken for 60.
Uint64 displayPeriodNs(float refreshHz);

// From the start of a drawn play frame to the start of the next: its work (`workNs`) and the
// rest after it, and at least the display's period unless the renderer's present already waits
// for the display (`vsync`), which keeps the frames in step with it.
Uint64 drawnFramePeriodNs(Uint64 workNs, Uint64 restNs, Uint64 displayPeriod, bool vsync);

// After a play frame that began at `frameStartedNs` and worked until `workEndedNs` (drawn or
// not): when the next one comes. A late frame is followed by the next at once, never by a burst
// making up for it. With `waitHere` (app/page_frames.h) the frame waits for the next itself, in
// one sleep, and SDL is asked to start the next at once: SDL's own wait between frames wakes
// every millisecond and spins through the last one, which in the first minutes of play cost a
// fifth of the game's time. Otherwise SDL spaces the next frames by the period asked for now,
// this frame's work standing for the next one's.
void pacePlayFrame(PlayPacing& pacing, Uint64 frameStartedNs, Uint64 workEndedNs, bool drawn, Uint64 restMs,
                   Uint64 displayPeriod, bool vsync, bool waitHere);
