// The small text files the game keeps beside the saves (the settings, a slot's record) are
// lines of "name=value"; this reads them one line at a time, the same way for each.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

// The next line of `text`, without its line end (LF, or CR LF however many CRs a copy added),
// and `text` moved past it.
std::string_view takeLine(std::string_view& text);

struct NameValue {
    std::string_view name, value;
};

// A line's name and value, split at its first "="; none for a line without one.
std::optional<NameValue> splitNameValue(std::string_view line);

// `value` as a whole number from `lowest` to `highest` into `number`, or false with `number` as
// it was: nothing before or after the digits.
template <typename Whole>
bool readWholeNumber(std::string_view value, Whole lowest, Whole highest, Whole& number) {
    Whole parsed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    if (error != std::errc{} || end != value.data() + value.size() || parsed < lowest || parsed > highest) {
        return false;
    }
    number = parsed;
    return true;
}
