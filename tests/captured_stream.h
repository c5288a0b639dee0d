// What the game says on standard output or standard error while part of a test runs. The log
// (base/log.h) writes every line to std::cout or std::cerr; a capture puts a string's buffer in
// that stream's place until its lines are taken, and then puts the stream's own back. One
// capture of a stream at a time.
#pragma once

#include <ostream>
#include <string>

void captureLines(std::ostream& stream);

// What was said on `stream` since captureLines, which ends there.
std::string capturedLines(std::ostream& stream);
