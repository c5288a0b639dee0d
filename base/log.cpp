#include "base/log.h"

#include <csignal>
#include <iostream>
#include <string>

namespace {
// The line and its end go out in one write, so lines from the save writer's thread and the
// game's never mix within a line.
void writeLine(std::ostream& out, std::string_view line) {
    std::string whole(line);
    whole += '\n';
    out.write(whole.data(), static_cast<std::streamsize>(whole.size()));
    out.flush();
}
}  // namespace

void sayInfo(std::string_view line) { writeLine(std::cout, line); }
void sayError(std::string_view line) { writeLine(std::cerr, line); }

void keepRunningWhenOutputCloses() {
#ifdef SIGPIPE  // systems without it never stop a program for writing to a closed output
    std::signal(SIGPIPE, SIG_IGN);
#endif
}
