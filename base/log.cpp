#include "base/log.h"

#include <csignal>
#include <iostream>

namespace {
// The line and its end go out in one write, so that two lines never mix, whoever writes them.
// A write that fails (a full disk, an output gone) loses that line only: the stream's failure
// is forgotten, so the next line is tried again, and the game never stops for it.
void writeLine(std::ostream& out, std::string_view line) {
    std::string whole(line);
    whole += '\n';
    out.write(whole.data(), static_cast<std::streamsize>(whole.size()));
    out.flush();
    out.clear();
}

void keep(Log* log, LineKind kind, std::string_view line, const Message& message = {}) {
    if (log != nullptr) {
        const std::lock_guard<std::mutex> hold(log->lock);
        log->unshown.push_back(SaidLine{kind, std::string(line), message});
    }
}
}  // namespace

void sayInfo(Log* log, std::string_view line) {
    writeLine(std::cout, line);
    keep(log, LineKind::Info, line);
}

void sayError(Log* log, std::string_view line) {
    writeLine(std::cerr, line);
    keep(log, LineKind::Error, line);
}

void sayInfo(Log* log, const Message& message) {
    const std::string line = words(message, Language::English);
    writeLine(std::cout, line);
    keep(log, LineKind::Info, line, message);
}

void sayError(Log* log, const Message& message) {
    const std::string line = words(message, Language::English);
    writeLine(std::cerr, line);
    keep(log, LineKind::Error, line, message);
}

void showOnScreen(Log* log, std::string_view line) { keep(log, LineKind::Info, line); }

void showOnScreen(Log* log, const Message& message) {
    keep(log, LineKind::Info, words(message, Language::English), message);
}

std::vector<SaidLine> takeUnshownLines(Log& log) {
    const std::lock_guard<std::mutex> hold(log.lock);
    std::vector<SaidLine> lines;
    lines.swap(log.unshown);
    return lines;
}

void keepRunningWhenOutputCloses() {
#ifdef SIGPIPE  // systems without it never stop a program for writing to a closed output
    std::signal(SIGPIPE, SIG_IGN);
#endif
}
