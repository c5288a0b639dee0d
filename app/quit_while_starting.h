// A quit asked for while the game starts (SIGTERM, or Ctrl+C in a terminal) ends it at once.
// SDL turns those signals into a quit event, but the event is only read between frames, and
// before the first one a start can wait on the display with no end: on X11, showing a window
// waits for the server to say it is mapped, with no time limit. Before the first frame nothing
// the player did can be lost, so ending then is the whole of a quit. Linux only
// (app/platform/linux.cpp); on Windows and in the browser nothing is done.
#pragma once

#include <memory>

struct QuitWhileStarting;  // what is put back when starting is over: each platform's own
struct HandBackQuitRequests {
    void operator()(QuitWhileStarting* saved) const;
};
using QuitWhileStartingGuard = std::unique_ptr<QuitWhileStarting, HandBackQuitRequests>;

// Called once SDL's events run (they put SDL's own handling of the signals in place): until the
// guard is let go, a quit request ends the program as the signal's own default does; then SDL's
// handling is put back, and a quit request is a quit event again (and saves, as every quit does).
QuitWhileStartingGuard endAtOnceOnQuitWhileStarting();
