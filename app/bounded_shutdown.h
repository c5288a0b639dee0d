// The end of the program is bounded. Once the final save is written nothing the player cares
// about is left to do, yet closing down can wait on others with no end: SDL's audio thread
// waits on a sound server that does not answer (one stopped, or hung), and closing the device
// waits for that thread. So the rest of the shutdown gets a few seconds, and then the program
// ends all the same, with the status it was ending with. Linux and Windows: a thread of its own
// (app/platform/desktop.cpp); in the browser the page ends it, and nothing is done.
#pragma once

constexpr int kShutdownGraceMs = 3000;

// Called once the final save is written: ends the program with `status` should it still run
// kShutdownGraceMs later.
void endWithinAFewSeconds(int status);
