// One line per notable event on standard output, one line per failure on standard error.
// Each line is flushed as it is written, so a log follower or a test reading a pipe sees it
// at once rather than when the program ends.
#pragma once

#include <string_view>

void sayInfo(std::string_view line);
void sayError(std::string_view line);
