// Standard streams the game was started without. A launcher may start it with its output or
// its errors closed (`pulpsling >&-`); the next file or connection opened would then take the
// free number 1 or 2, and the game's lines would go into it (into the X server's connection,
// which then waits for ever on what it cannot read). Linux: app/platform/linux.cpp; on Windows
// a file or a connection is a handle, never a stream's number, and in the browser the streams
// are the page's console, so nothing is done there.
#pragma once

// Called first thing, before anything opens a file or a connection: each of descriptors 0, 1
// and 2 that is closed is opened on the null device, so that lines written to it go nowhere.
void openClosedStandardStreams();
