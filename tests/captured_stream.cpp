/*
 * Swaps a stream's buffer for a string's, keeping the original in a map keyed by the stream's
 * address until the text is taken.
 */
#include "tests/captured_stream.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

struct Capture {
    std::stringstream text;
    std::streambuf* own = nullptr;
};

// The captures running now, by stream.
std::map<std::ostream*, Capture>& captures() {
    static std::map<std::ostream*, Capture> running;
    return running;
}

}  // namespace

void captureLines(std::ostream& stream) {
    auto [at, fresh] = captures().try_emplace(&stream);
    if (!fresh) {
        ADD_FAILURE() << "that stream is captured already";
        return;
    }
    // A map's nodes never move, so this pointer stays good while captures of other streams start
    // or end.
    at->second.own = stream.rdbuf(at->second.text.rdbuf());
}

std::string capturedLines(std::ostream& stream) {
    const auto at = captures().find(&stream);
    if (at == captures().end()) {
        ADD_FAILURE() << "that stream was not captured";
        return "";
    }
    // Must precede the erase, which destroys the buffer the stream is using.
    stream.rdbuf(at->second.own);
    std::string said = at->second.text.str();
    captures().erase(at);
    return said;
}
