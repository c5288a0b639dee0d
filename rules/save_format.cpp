#include "rules/save_format.h"

#include <algorithm>
#include <array>
#include <limits>
#include <sstream>

namespace {

const char* const kHeader = "PULPSLING_SAVE_1";

int nonNegative(int value) { return value < 0 ? 0 : value; }

// Lines 5 to 12, one per look family (the look worn) and one per priced look (bought or not).
// Which line holds what is set by the files already on players' disks and is written in the
// looks table alone.
std::array<int, kLookLineCount> lookLines(const Skins& skins) {
    std::array<int, kLookLineCount> lines{};
    for (const LookFamilyRow& family : kLookFamilies) {
        lines[static_cast<std::size_t>(family.wornLine)] = wornValue(skins, family.family);
    }
    for (int look = 0; look < kLookCount; ++look) {
        if (kLooks[look].boughtLine >= 0) {
            lines[static_cast<std::size_t>(kLooks[look].boughtLine)] = skins.bought[static_cast<std::size_t>(look)];
        }
    }
    return lines;
}

// A look read from the file, clamped to the looks there are, and worn only when it is owned;
// what had to change on the way is added to `repairs`.
struct LookRepairs {
    bool unknown = false;  // a value past the looks there are
    bool notOwned = false;
};
int ownedLook(const Skins& skins, LookFamily family, int read, LookRepairs& repairs) {
    const int last = lookCountIn(family) - 1;
    const int look = lookIndex(family, std::clamp(read, 0, last));
    repairs.unknown = repairs.unknown || read < 0 || read > last;
    if (!owns(skins, look)) {
        repairs.notOwned = true;
        return lookIndex(family, 0);
    }
    return look;
}

}  // namespace

std::string formatSave(const Progress& progress) {
    std::ostringstream out;
    out << kHeader << '\n'
        << nonNegative(progress.points) << '\n'
        << nonNegative(progress.helperCount) << '\n'
        << nonNegative(progress.speedUpgrades) << '\n';
    for (const int value : lookLines(progress.skins)) {
        out << value << '\n';
    }
    return out.str();
}

ParsedSave parseSave(std::string_view bytes) {
    ParsedSave parsed;
    std::istringstream in{std::string(bytes)};
    std::string header;
    if (std::getline(in, header) && !header.empty() && header.back() == '\r') {
        header.pop_back();
    }
    if (!in || header != kHeader) {
        parsed.verdict = SaveVerdict::NotRecognized;
        return parsed;
    }
    int points = 0;
    int helpers = 0;
    int speed = 0;
    if (!(in >> points >> helpers >> speed)) {
        parsed.verdict = SaveVerdict::Incomplete;
        return parsed;
    }

    // Lines 5 to 12. Older files may stop early: what is missing reads as 0. A value that is
    // there but is not a number stops the reading too, and that is a repair: looks are lost.
    std::array<int, kLookLineCount> lines{};
    bool stoppedEarly = false;
    for (int& value : lines) {
        int read = 0;
        if (!(in >> read)) {
            in.clear();
            stoppedEarly = true;
            if ((in >> std::ws).peek() != std::char_traits<char>::eof()) {
                parsed.repairs.push_back(Message{TextId::RepairLookLineUnreadable});
            }
            break;
        }
        value = read;
    }
    // A newer version may write more lines; this one would drop them with its next save.
    if (!stoppedEarly && (in >> std::ws).peek() != std::char_traits<char>::eof()) {
        parsed.repairs.push_back(Message{TextId::RepairLinesAfterTwelfth});
    }
    Skins& s = parsed.progress.skins;
    for (int look = 0; look < kLookCount; ++look) {
        const int line = kLooks[look].boughtLine;
        s.bought[static_cast<std::size_t>(look)] = line >= 0 && lines[static_cast<std::size_t>(line)] != 0;
    }
    LookRepairs looks;
    for (const LookFamilyRow& family : kLookFamilies) {
        wear(s, ownedLook(s, family.family, lines[static_cast<std::size_t>(family.wornLine)], looks));
    }
    if (looks.unknown) {
        parsed.repairs.push_back(Message{TextId::RepairUnknownLook});
    }
    if (looks.notOwned) {
        parsed.repairs.push_back(Message{TextId::RepairLookNotBought});
    }

    const auto count = [&](int value, int most, TextId what) {
        if (value < 0) {
            parsed.repairs.push_back(Message{TextId::RepairBelowZero, {{"what", {}, what}}});
        } else if (value > most) {
            parsed.repairs.push_back(
                Message{TextId::RepairAboveMost, {{"what", {}, what}, {"most", std::to_string(most)}}});
        }
        return std::clamp(value, 0, most);
    };
    parsed.progress.points = count(points, std::numeric_limits<int>::max(), TextId::RepairPoints);
    parsed.progress.helperCount = count(helpers, kMaxHelpers, TextId::RepairKids);
    parsed.progress.speedUpgrades = count(speed, kMaxSpeedUpgrades, TextId::RepairSpeedUpgrades);
    parsed.verdict = SaveVerdict::Loaded;
    return parsed;
}

Message loadedLine(const Progress& progress) {
    return Message{TextId::Loaded,
                   {{"points", std::to_string(progress.points)},
                    {"helpers", std::to_string(progress.helperCount)},
                    {"speed", std::to_string(progress.speedUpgrades)}}};
}
