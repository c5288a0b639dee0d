#include "storage/file_io.h"

#include <cctype>
#include <charconv>

std::filesystem::path pathFromUtf8(const char* utf8) {
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8)));
}

std::string shownPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

bool isTemporaryOf(const std::string& name, const std::string& fileName, unsigned long& process) {
    // "<fileName>.tmp-<process>-<count>", both numbers plain decimal digits.
    const std::string prefix = fileName + ".tmp-";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const char* const first = name.data() + prefix.size();
    const char* const last = name.data() + name.size();
    unsigned long number = 0;
    unsigned long count = 0;
    const auto [dash, processError] = std::from_chars(first, last, number);
    if (processError != std::errc{} || dash == first || dash == last || *dash != '-' || !std::isdigit(static_cast<unsigned char>(*first))) {
        return false;
    }
    const auto [end, countError] = std::from_chars(dash + 1, last, count);
    if (countError != std::errc{} || end != last || end == dash + 1) {
        return false;
    }
    process = number;
    return true;
}
