// One line per notable event on standard output, one line per failure on standard error.
// Each line is flushed as it is written, so a log follower or a test reading a pipe sees it
// at once rather than when the program ends.
#pragma once

#include <string_view>

void sayInfo(std::string_view line);
void sayError(std::string_view line);

// A reader that goes away (`pulpsling | head`) must not end the game before it saves: writes to
// a closed output then fail quietly instead of raising SIGPIPE. Called once at start-up.
void keepRunningWhenOutputCloses();
