/*
 * Cuts text into lines and name-value pairs without copying: the results are views into the
 * caller's characters, which must outlive them.
 */
#include "rules/name_value_lines.h"

std::string_view takeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    while (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

std::optional<NameValue> splitNameValue(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    // Later equals signs stay in the value.
    return NameValue{line.substr(0, equals), line.substr(equals + 1)};
}
