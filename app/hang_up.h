// The terminal the game was started from closed (SIGHUP): a quit, as SIGTERM is, so the game
// ends by its quit path, saving as every quit does. Linux only (app/platform/linux.cpp); Windows
// and the browser have no such signal.
#pragma once

// Called once at start-up. A hang-up the program was started to ignore (nohup) stays ignored.
void quitOnHangUp();
