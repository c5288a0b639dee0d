// The save file's twelve lines, as pure functions: a progress record to text and text back to a
// record, with every validation, clamp and consistency rule. No file, console or SDL here; the
// file layer in save_file.h reads and writes the bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/texts.h"
#include "rules/progress.h"

// Every save the game writes is under 200 bytes; a file larger than this is no save, however
// many blank lines were added to one by hand, and is refused without being read.
constexpr std::size_t kLargestSaveFile = 64 * 1024;

// Header, the three counters (negative ones as 0), then lines 5 to 12 in their fixed order,
// which interleaves the three skin families: it is set by files already on players' disks.
std::string formatSave(const Progress& progress);

enum class SaveVerdict {
    Loaded,         // the record holds the file's values, clamped and made consistent
    NotRecognized,  // the first line is missing or is not the header
    Incomplete,     // one of the three counters is missing or unreadable
};

struct ParsedSave {
    SaveVerdict verdict = SaveVerdict::NotRecognized;
    Progress progress;  // a fresh record unless the verdict is Loaded
    // What a Loaded file held that the record could not keep as it was ("points below 0 read
    // as 0", ...): the next save would lose it, so the original file must be kept first. A
    // file that merely stops early (an older save) needs no repair. Said as one list
    // (`listField`): "points below 0 read as 0, kids above 100 read as 100".
    std::vector<Message> repairs;
};

// Reads a save file's bytes. A header ending in CR is accepted (a file from a system with CR LF
// line ends); skin values that are missing or unreadable read as 0, with every later one.
ParsedSave parseSave(std::string_view bytes);

// The line printed after a good load: "Save loaded! Points: ..., helpers: ..., speed upgrades: ...".
Message loadedLine(const Progress& progress);
