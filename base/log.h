// One line per notable event on standard output, one line per failure on standard error.
// Each line is flushed as it is written, so a log follower or a test reading a pipe sees it
// at once rather than when the program ends.
//
// A player who started the game from a desktop never sees those streams, so every line said
// through a Log is also kept there until the screen takes it and shows it. The program owns
// one Log and lends it to what says lines (the save store, the window, the drawing); a line
// said without a Log goes to its stream alone.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/texts.h"

enum class LineKind { Info, Error };

// A line as the streams carry it (`text`, always in English) and, where it is one of the table's
// texts, as a message the screen can show in the player's language.
struct SaidLine {
    LineKind kind = LineKind::Info;
    std::string text;
    Message message{};
    bool operator==(const SaidLine& other) const { return kind == other.kind && text == other.text; }
};

// The lines said and not yet shown. Lines are said on the frame's thread; the lock keeps a
// line said from another thread whole.
struct Log {
    std::mutex lock;
    std::vector<SaidLine> unshown;
};

void sayInfo(Log* log, std::string_view line);
void sayError(Log* log, std::string_view line);
// The message in English on the stream; kept as the message for the screen.
void sayInfo(Log* log, const Message& message);
void sayError(Log* log, const Message& message);
// For the screen alone: an answer to the player that no stream carries.
void showOnScreen(Log* log, std::string_view line);
void showOnScreen(Log* log, const Message& message);

// The lines said since the last call, oldest first.
std::vector<SaidLine> takeUnshownLines(Log& log);

// A reader that goes away (`pulpsling | head`) must not end the game before it saves: writes to
// a closed output then fail quietly instead of raising SIGPIPE. Called once at start-up.
void keepRunningWhenOutputCloses();
