#include "rules/record_format.h"

#include <charconv>

namespace {

constexpr std::string_view kHeader = "PULPSLING_RECORD";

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

Sint64& fieldOf(PlayerRecord& record, const Field& field) {
    return field.top != nullptr ? record.*field.top : record.stats.*field.stat;
}

bool readCount(std::string_view value, Sint64& count) {
    Sint64 parsed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    if (error != std::errc{} || end != value.data() + value.size() || parsed < 0) {
        return false;
    }
    count = parsed;
    return true;
}

// One line into `record`; false, with `why`, for a line that cannot be read.
bool readLine(std::string_view line, PlayerRecord& record, std::string& why) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        why = "no \"=\"";
        return false;
    }
    const std::string_view name = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    for (const Field& field : kFields) {
        if (name == field.name) {
            if (!readCount(value, fieldOf(record, field))) {
                why = std::string(name) + " is not a whole number from 0 up";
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
    reachMilestones(record.reached, record.stats, progress);
    return record;
}

std::string formatRecord(const PlayerRecord& record) {
    std::string text(kHeader);
    text += '\n';
    PlayerRecord values = record;
    for (const Field& field : kFields) {
        text += std::string(field.name) + "=" + std::to_string(fieldOf(values, field)) + "\n";
    }
    for (std::size_t i = 0; i < kMilestoneCount; ++i) {
        if (record.reached[i]) {
            text += std::string(kMilestoneName) + "=" + kMilestones[i].key + "\n";
        }
    }
    std::string kept;
    for (const std::string& line : record.keptLines) {
        kept += line + "\n";
    }
    // Lines of a newer game that would make the record too large to be read back are dropped:
    // this version's own figures come first.
    return text.size() + kept.size() <= kLargestRecordFile ? text + kept : text;
}

std::optional<PlayerRecord> parseRecord(std::string_view text, std::string& problem) {
    if (text.size() > kLargestRecordFile) {
        problem = "larger than any record";
        return std::nullopt;
    }
    PlayerRecord record;
    int lineNumber = 0;
    bool headerSeen = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        while (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);  // CR LF line ends, however many CRs a copy added
        }
        if (!headerSeen) {
            if (line != kHeader) {
                problem = "not a record";
                return std::nullopt;
            }
            headerSeen = true;
            continue;
        }
        std::string why;
        if (!line.empty() && !readLine(line, record, why)) {
            problem = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        }
    }
    if (!headerSeen) {
        problem = "empty";
        return std::nullopt;
    }
    return record;
}
