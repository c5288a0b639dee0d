#include "base/shown_numbers.h"

#include <cstdio>

namespace {

// Polish and Russian write a number of four digits whole ("1000", "10 000"), as their tables'
// own milestones do; the other languages group from four digits up.
constexpr bool groupsFourDigits(Language language) {
    return language != Language::Polish && language != Language::Russian;
}

std::string twoDigits(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

}  // namespace

std::string groupedDigits(std::int64_t number, Language language) {
    // The magnitude unsigned, so that the most negative number has one too.
    const std::uint64_t magnitude = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    const std::string digits = std::to_string(magnitude);
    const bool grouped = digits.size() > 4 || (digits.size() == 4 && groupsFourDigits(language));
    const std::string separator = words(TextId::DigitGroupSeparator, language);
    std::string text = number < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0) {
            text += separator;
        }
        text += digits[i];
    }
    return text;
}

std::string rateText(double pointsPerSecond, Language language) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.2f", pointsPerSecond);
    std::string text;
    for (const char* at = digits; *at != '\0'; ++at) {
        // The C library writes the point whatever the language: the game never sets a locale.
        text += *at == '.' ? std::string(words(TextId::DecimalMark, language)) : std::string(1, *at);
    }
    return text;
}

std::string durationText(std::int64_t seconds, Language language) {
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    if (hours > 0) {
        return fillPattern(textPattern(language, TextId::DurationHoursMinutes),
                           {{"hours", std::to_string(hours)}, {"minutes", std::to_string(minutes)}}, language);
    }
    if (minutes > 0) {
        return fillPattern(textPattern(language, TextId::DurationMinutes), {{"minutes", std::to_string(minutes)}},
                           language);
    }
    return fillPattern(textPattern(language, TextId::DurationSeconds), {{"seconds", std::to_string(seconds)}}, language);
}

std::string dateText(int year, int month, int day, Language language) {
    char yearText[16];
    std::snprintf(yearText, sizeof yearText, "%04d", year);
    return fillPattern(textPattern(language, TextId::DateShown),
                       {{"year", yearText}, {"month", twoDigits(month)}, {"day", twoDigits(day)}}, language);
}
