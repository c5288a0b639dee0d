/*
 * Sets out a slot's record as positioned, coloured lines of text, drawing nothing and changing
 * nothing. recordLines() puts the statistics in the left column and the milestones in the right,
 * both starting at the same height. The statistics are listed in full, whereas the milestones are
 * cut to the room above the BACK button, so moving or resizing that button also changes how many
 * of them show.
 */
#include "screens/record_view.h"

#include <SDL3/SDL.h>

#include <algorithm>
#include <string>

#include "base/shown_numbers.h"
#include "drawing/focus_ring.h"
#include "rules/milestones.h"

namespace {

constexpr SDL_Color kHeadingColour{255, 239, 185, 255};
constexpr SDL_Color kLineColour{255, 245, 220, 255};
constexpr SDL_Color kNextColour{255, 220, 150, 255};
constexpr SDL_Color kReachedColour{190, 235, 170, 255};
constexpr float kLineStep = 22.0f;
constexpr float kColumnWidth = 372.0f;  // fits "[ ] 1,000,000 points: 1,000,000 to go"
constexpr float kLineInk = 20.0f;       // a line's letters reach this far below its top

// How far a milestone not yet reached has to go: "4,321 to go", "12 min to go".
std::string say(Language language, TextId id, std::vector<TextField> fields = {}) {
    return fillPattern(textPattern(language, id), fields, language);
}

std::string toGo(const Milestone& milestone, Sint64 figure, Language language) {
    // A figure may have passed its threshold before the milestone is marked as reached, so the
    // rest is held at zero: with a threshold of 100, a figure of 40 leaves 60 and one of 120
    // leaves 0.
    const Sint64 left = std::max<Sint64>(milestone.threshold - figure, 0);
    return say(language, milestone.figure == Figure::MinutesPlayed ? TextId::MinutesToGo : TextId::ToGo,
               {{"left", groupedDigits(left, language)}});
}

// The order here is the order on the screen. The column is not cut to the window, so a line added
// takes kLineStep more of its height.
std::vector<std::string> statisticLines(const Statistics& stats, Language language) {
    const auto line = [language](TextId id, std::string value) { return say(language, id, {{"value", std::move(value)}}); };
    return {
        line(TextId::StatThrown, groupedDigits(stats.thrown, language)),
        line(TextId::StatHits, groupedDigits(stats.hits, language)),
        line(TextId::StatMisses, groupedDigits(stats.misses, language)),
        line(TextId::StatHitRate, std::to_string(hitRatePercent(stats))),
        line(TextId::StatHitRun, groupedDigits(stats.longestHitRun, language)),
        line(TextId::StatPointsEarned, groupedDigits(stats.pointsEarned, language)),
        line(TextId::StatEarnedAway, groupedDigits(stats.pointsAway, language)),
        line(TextId::StatPointsSpent, groupedDigits(stats.pointsSpent, language)),
        line(TextId::StatKidsHired, groupedDigits(stats.kidsHired, language)),
        line(TextId::StatSpeedUpgrades, groupedDigits(stats.speedUpgrades, language)),
        line(TextId::StatLooksBought, groupedDigits(stats.looksBought, language)),
        line(TextId::StatTimePlayed, durationText(stats.playedMs / 1000, language)),
        line(TextId::StatStarted, startedText(stats.startedAt, language)),
    };
}

// The next milestones first, in the table's order, then the reached ones; where they do not
// all fit, the last line says how many more were reached.
std::vector<std::pair<std::string, bool>> milestoneLines(const PlayerRecord& record, const Progress& progress,
                                                         std::size_t room, Language language) {
    // The flag beside each text says whether its milestone was reached; recordLines() picks the
    // colour by it.
    std::vector<std::pair<std::string, bool>> next;
    std::vector<std::pair<std::string, bool>> reached;
    for (std::size_t i = 0; i < kMilestoneCount; ++i) {
        const Milestone& milestone = kMilestones[i];
        if (record.reached[i]) {
            reached.emplace_back(std::string("[X] ") + words(milestone.name, language), true);
        } else {
            const Sint64 figure = figureOf(milestone.figure, record.stats, progress);
            next.emplace_back(say(language, TextId::MilestoneToGo,
                                  {{"name", {}, milestone.name}, {"left", toGo(milestone, figure, language)}}),
                              false);
        }
    }
    std::vector<std::pair<std::string, bool>> lines;
    // With nothing reached, the next ones may fill the room; otherwise they get half of it, at
    // least one line. With room for 13 they take up to 6, leaving 7 or more for the reached. The
    // room must be 1 or more, or the subtraction below could wrap.
    const std::size_t nextShown = std::min(next.size(), reached.empty() ? room : std::max<std::size_t>(room / 2, 1));
    lines.insert(lines.end(), next.begin(), next.begin() + static_cast<std::ptrdiff_t>(nextShown));
    const std::size_t left = room - lines.size();
    if (reached.size() <= left) {
        lines.insert(lines.end(), reached.begin(), reached.end());
    } else if (left > 0) {
        // The last line is kept for the count: with 7 lines left and 10 reached, the first 6 are
        // listed and the line says 4 more.
        lines.insert(lines.end(), reached.begin(), reached.begin() + static_cast<std::ptrdiff_t>(left - 1));
        lines.emplace_back(say(language, TextId::MilestonesMore, {{"count", std::to_string(reached.size() - (left - 1))}}),
                           true);
    }
    return lines;
}

}  // namespace

Button recordBackButton(float windowWidth, float windowHeight, Language language) {
    // In a 1280 by 720 window the button starts at 1025, 664 and ends 15 from the right edge and
    // 12 from the bottom.
    return Button{SDL_FRect{windowWidth - 15.0f - 240.0f, windowHeight - 56.0f, 240.0f, 44.0f}, words(TextId::Back, language)};
}

std::string startedText(Sint64 startedAt, Language language) {
    // A record file may hold any number: one past SDL's clock would not turn into its time.
    SDL_DateTime date{};
    // The range is tested before the seconds are multiplied into nanoseconds, which could
    // otherwise overflow. Zero is what wallClockNow() gives when the system does not say. The last
    // argument asks for local time, so the date is the player's own day.
    if (startedAt <= 0 || startedAt > SDL_MAX_TIME / SDL_NS_PER_SECOND ||
        !SDL_TimeToDateTime(static_cast<SDL_Time>(startedAt) * SDL_NS_PER_SECOND, &date, true)) {
        return words(TextId::NotKnown, language);
    }
    return dateText(date.year, date.month, date.day, language);
}

std::vector<TextLine> recordLines(float windowWidth, float windowHeight, const PlayerRecord& record,
                                  const Progress& progress, int slot, Language language) {
    const float left = windowWidth * 0.5f - kColumnWidth;
    const float right = windowWidth * 0.5f + 10.0f;
    const float headingY = windowHeight * 0.25f;
    const float top = headingY + 28.0f;
    std::size_t reachedCount = 0;
    for (const bool reached : record.reached) {
        reachedCount += reached ? 1 : 0;
    }
    std::vector<TextLine> lines{
        {left, headingY, say(language, TextId::RecordOfSlot, {{"slot", std::to_string(slot)}}), kHeadingColour},
        {right, headingY,
         say(language, TextId::MilestonesCount,
             {{"reached", std::to_string(reachedCount)}, {"count", std::to_string(kMilestoneCount)}}),
         kHeadingColour},
    };
    float y = top;
    for (std::string& line : statisticLines(record.stats, language)) {
        lines.push_back({left, y, std::move(line), kLineColour});
        y += kLineStep;
    }
    y = top;
    // As many milestones as fit above BACK and the focus ring a key may draw around it: 13 at
    // the least height, all of them at 1080p.
    const float ringTop = focusRingSides(recordBackButton(windowWidth, windowHeight).rect)[0].y;
    const float lastTop = ringTop - kLineInk;
    // The line at the top itself needs no step, hence the one added: 264 between top and lastTop
    // gives 12 steps and 13 lines, 263 gives 12 lines. Holding the quotient at zero keeps a
    // negative one from the unsigned cast and makes the room at least 1, as milestoneLines()
    // needs.
    const std::size_t room = static_cast<std::size_t>(std::max((lastTop - top) / kLineStep, 0.0f)) + 1;
    for (auto& [line, reached] : milestoneLines(record, progress, room, language)) {
        lines.push_back({right, y, std::move(line), reached ? kReachedColour : kNextColour});
        y += kLineStep;
    }
    return lines;
}
