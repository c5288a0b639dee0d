/*
 * Turns a slot's record into text and reads it back. One table, kFields, pairs a number's written
 * name with the place that holds it, and both directions walk that table, so a name formatRecord
 * writes is one readLine finds again. parseRecord takes the text line by line, wants the header
 * first and hands the non-empty lines after it to readLine, which fills the record or gives the
 * reason that parseRecord wraps with a line number. Lines it has no place for travel in keptLines
 * from a reading to the next writing.
 */
#include "rules/record_format.h"

#include <limits>

#include "rules/name_value_lines.h"

namespace {

constexpr std::string_view kHeader = "PULPSLING_RECORD";

// A row sets one of the two pointers and leaves the other null. fieldOf tests `top` first, so a
// row with both null would go through a null member pointer.
struct Field {
    const char* name;
    Sint64 PlayerRecord::*top;  // a field of the record itself, or
    Sint64 Statistics::*stat;   // one of its statistics
};

constexpr Field kFields[] = {
    {"thrown", nullptr, &Statistics::thrown},
    {"hits", nullptr, &Statistics::hits},
    {"misses", nullptr, &Statistics::misses},
    {"points-earned", nullptr, &Statistics::pointsEarned},
    {"points-away", nullptr, &Statistics::pointsAway},
    {"points-spent", nullptr, &Statistics::pointsSpent},
    {"kids-hired", nullptr, &Statistics::kidsHired},
    {"speed-upgrades", nullptr, &Statistics::speedUpgrades},
    {"looks-bought", nullptr, &Statistics::looksBought},
    {"played-ms", nullptr, &Statistics::playedMs},
    {"hit-run", nullptr, &Statistics::hitRun},
    {"longest-hit-run", nullptr, &Statistics::longestHitRun},
    {"started", nullptr, &Statistics::startedAt},
    {"saved", &PlayerRecord::savedAt, nullptr},
};
constexpr std::string_view kMilestoneName = "milestone";

// Gives a reference, so the same lookup serves readLine to store a value and formatRecord to fetch
// it.
Sint64& fieldOf(PlayerRecord& record, const Field& field) {
    return field.top != nullptr ? record.*field.top : record.stats.*field.stat;
}

// One line into `record`; false, with `why`, for a line that cannot be read.
bool readLine(std::string_view line, PlayerRecord& record, Message& why) {
    const std::optional<NameValue> split = splitNameValue(line);
    if (!split) {
        why = Message{TextId::ProblemNoEquals};
        return false;
    }
    const auto [name, value] = *split;
    for (const Field& field : kFields) {
        if (name == field.name) {
            // A name that comes twice is read into the same place twice, so the later line wins.
            if (!readWholeNumber<Sint64>(value, 0, std::numeric_limits<Sint64>::max(), fieldOf(record, field))) {
                why = Message{TextId::RecordNotWholeNumber, {{"name", std::string(name)}}};
                return false;
            }
            return true;
        }
    }
    if (name == kMilestoneName) {
        for (std::size_t i = 0; i < kMilestoneCount; ++i) {
            if (value == kMilestones[i].key) {
                record.reached[i] = true;
                return true;
            }
        }
    }
    record.keptLines.emplace_back(line);  // a newer game's line, or a milestone this one lacks
    return true;
}

}  // namespace

PlayerRecord freshRecord(const Progress& progress, Sint64 now) {
    PlayerRecord record;
    record.stats = statisticsFromSave(progress, now);
    // Needs the statistics filled in just above, which it is given to work from.
    reachMilestones(record.reached, record.stats, progress);
    return record;
}

std::string formatRecord(const PlayerRecord& record) {
    std::string text(kHeader);
    text += '\n';
    // fieldOf wants a record it may change, so the const one is copied first.
    PlayerRecord values = record;
    for (const Field& field : kFields) {
        text += std::string(field.name) + "=" + std::to_string(fieldOf(values, field)) + "\n";
    }
    for (std::size_t i = 0; i < kMilestoneCount; ++i) {
        if (record.reached[i]) {
            text += std::string(kMilestoneName) + "=" + kMilestones[i].key + "\n";
        }
    }
    // The kept lines go in together or not at all: own lines of 600 bytes leave room for 15784
    // more, and one byte beyond that drops the whole kept part.
    std::string kept;
    for (const std::string& line : record.keptLines) {
        kept += line + "\n";
    }
    // Lines of a newer game that would make the record too large to be read back are dropped:
    // this version's own figures come first.
    return text.size() + kept.size() <= kLargestRecordFile ? text + kept : text;
}

std::optional<PlayerRecord> parseRecord(std::string_view text, Message& problem) {
    if (text.size() > kLargestRecordFile) {
        problem = Message{TextId::ReasonRecordTooLarge};
        return std::nullopt;
    }
    PlayerRecord record;
    int lineNumber = 0;
    bool headerSeen = false;
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        ++lineNumber;
        if (!headerSeen) {
            if (line != kHeader) {
                problem = Message{TextId::RecordNotARecord};
                return std::nullopt;
            }
            headerSeen = true;
            continue;
        }
        Message why;
        if (!line.empty() && !readLine(line, record, why)) {
            problem = Message{TextId::ProblemOnLine, {{"line", std::to_string(lineNumber)}, messageField("why", why)}};
            return std::nullopt;
        }
    }
    // True for empty text alone, since a wrong first line has returned already.
    if (!headerSeen) {
        problem = Message{TextId::RecordEmpty};
        return std::nullopt;
    }
    return record;
}
