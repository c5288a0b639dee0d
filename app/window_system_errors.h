// Errors the window system reports about windows that are already gone.
#pragma once

// When SDL on X11 takes in a window's move, it asks the window manager for the frame around the
// window and then asks where that frame lies. A window manager letting the window go (as the game
// quits from fullscreen) may destroy the frame between the two questions; Xlib's default answer
// to the second one's "BadWindow" is to end the program with status 1, after a quit that had
// saved everything. With the X11 driver this lets exactly that error pass (the move is then taken
// as the event said it) and leaves every other error to Xlib's own handling; with any other
// driver, and on other systems, it does nothing. Called once SDL's video has started.
void letVanishedFramesPass(const char* videoDriver);
