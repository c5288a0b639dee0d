// Where the game's lines go when it was started from a console. Only Windows has anything to do
// (app/platform/windows.cpp); on Linux and in the browser the streams already go where the game
// was started, and their platform files say so.
#pragma once

// Called first thing. On Windows the game is a windowed program, so double-clicking it opens no
// console window; started from a console (and not redirected), it writes its lines to that
// console instead of nowhere. Elsewhere the streams already go where they were started.
void reachParentConsole();
