// A slot's record (its statistics, the milestones it reached and when it was last saved) as
// text and back, as pure functions: one "name=value" line each under a header.
//
//   PULPSLING_RECORD
//   thrown=1520
//   ...
//   saved=1767225600
//   milestone=first-hit
//
// A line this version does not know (a newer game's, or a milestone it has no row for) is kept
// and written back after its own, where they fit in kLargestRecordFile. A file without the header, a line without "=", or a known
// name with a value that is not a whole number from 0 up makes the record damaged: the caller
// keeps the file aside and counts afresh.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/texts.h"
#include "rules/milestones.h"
#include "rules/statistics.h"

// A record of every line this version writes is under a kilobyte; a larger file than this is
// no record, and is refused without being read.
constexpr std::size_t kLargestRecordFile = 16 * 1024;

struct PlayerRecord {
    Statistics stats;
    ReachedMilestones reached{};
    Sint64 savedAt = 0;  // when the slot was last saved, seconds since 1970 (UTC); 0 unknown
    std::vector<std::string> keptLines{};  // the lines this version does not know, as they were
    bool operator==(const PlayerRecord&) const = default;
};

// A fresh record for a slot whose save holds `progress`, made at `now`: what the save shows was
// done, and the milestones its figures have reached already (told to no one).
PlayerRecord freshRecord(const Progress& progress, Sint64 now);

std::string formatRecord(const PlayerRecord& record);

// The record in `text`, or nothing with `problem` saying why ("line 3: hits is not a whole
// number").
std::optional<PlayerRecord> parseRecord(std::string_view text, Message& problem);
