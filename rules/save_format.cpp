#include "rules/save_format.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace {

const char* const kHeader = "PULPSLING_SAVE_1";

int nonNegative(int value) { return value < 0 ? 0 : value; }

// Lines 5 to 12 in the order they stand in a file. The order interleaves the three skin
// families; it is set by files already on players' disks and is written here alone.
enum class SkinLine {
    DinoBought,
    RobotBought,
    HelperLook,
    WitchBought,
    PumpkinBought,
    YorlLook,
    TomatoLook,
    SkeletonBought
};
constexpr SkinLine kSkinLines[] = {SkinLine::DinoBought,  SkinLine::RobotBought,   SkinLine::HelperLook,
                                   SkinLine::WitchBought, SkinLine::PumpkinBought, SkinLine::YorlLook,
                                   SkinLine::TomatoLook,  SkinLine::SkeletonBought};
constexpr int kSkinLineCount = static_cast<int>(std::size(kSkinLines));

int valueOf(const Skins& s, SkinLine line) {
    switch (line) {
        case SkinLine::DinoBought:
            return s.dinoHelperUnlocked ? 1 : 0;
        case SkinLine::RobotBought:
            return s.robotHelperUnlocked ? 1 : 0;
        case SkinLine::HelperLook:
            return static_cast<int>(s.helper);
        case SkinLine::WitchBought:
            return s.witchYorlUnlocked ? 1 : 0;
        case SkinLine::PumpkinBought:
            return s.pumpkinTomatoUnlocked ? 1 : 0;
        case SkinLine::YorlLook:
            return static_cast<int>(s.yorl);
        case SkinLine::TomatoLook:
            return static_cast<int>(s.tomato);
        case SkinLine::SkeletonBought:
            return s.skeletonYorlUnlocked ? 1 : 0;
    }
    return 0;
}

// The values read from lines 5 to 12, found by what they hold rather than where.
struct SkinValues {
    int read[kSkinLineCount] = {};
    int operator[](SkinLine line) const {
        for (int i = 0; i < kSkinLineCount; ++i) {
            if (kSkinLines[i] == line) {
                return read[i];
            }
        }
        return 0;
    }
};

// A look read from the file, clamped to the looks there are, and worn only when it is owned;
// what had to change on the way is added to `repairs`.
struct LookRepairs {
    bool unknown = false;  // a value past the looks there are
    bool notOwned = false;
};
template <class Look>
Look ownedLook(const Skins& skins, int read, int last, LookRepairs& repairs) {
    const Look look = static_cast<Look>(std::clamp(read, 0, last));
    repairs.unknown = repairs.unknown || read < 0 || read > last;
    if (!owns(skins, look)) {
        repairs.notOwned = true;
        return Look::Classic;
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
    for (const SkinLine line : kSkinLines) {
        out << valueOf(progress.skins, line) << '\n';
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
    SkinValues values;
    for (int& value : values.read) {
        int read = 0;
        if (!(in >> read)) {
            in.clear();
            if ((in >> std::ws).peek() != std::char_traits<char>::eof()) {
                parsed.repairs.push_back("an unreadable look line and the ones after it read as 0");
            }
            break;
        }
        value = read;
    }
    Skins& s = parsed.progress.skins;
    s.dinoHelperUnlocked = values[SkinLine::DinoBought] != 0;
    s.robotHelperUnlocked = values[SkinLine::RobotBought] != 0;
    s.witchYorlUnlocked = values[SkinLine::WitchBought] != 0;
    s.pumpkinTomatoUnlocked = values[SkinLine::PumpkinBought] != 0;
    s.skeletonYorlUnlocked = values[SkinLine::SkeletonBought] != 0;

    LookRepairs looks;
    s.helper = ownedLook<HelperSkin>(s, values[SkinLine::HelperLook], 2, looks);
    s.yorl = ownedLook<YorlSkin>(s, values[SkinLine::YorlLook], 2, looks);
    s.tomato = ownedLook<TomatoSkin>(s, values[SkinLine::TomatoLook], 1, looks);
    if (looks.unknown) {
        parsed.repairs.push_back("an unknown look read as the nearest one");
    }
    if (looks.notOwned) {
        parsed.repairs.push_back("a look worn but not bought taken off");
    }

    const auto count = [&](int value, int most, const char* what) {
        if (value < 0) {
            parsed.repairs.push_back(std::string(what) + " below 0 read as 0");
        } else if (value > most) {
            parsed.repairs.push_back(std::string(what) + " above " + std::to_string(most) + " read as " +
                                     std::to_string(most));
        }
        return std::clamp(value, 0, most);
    };
    parsed.progress.points = count(points, std::numeric_limits<int>::max(), "points");
    parsed.progress.helperCount = count(helpers, kMaxHelpers, "kids");
    parsed.progress.speedUpgrades = count(speed, kMaxSpeedUpgrades, "speed upgrades");
    parsed.verdict = SaveVerdict::Loaded;
    return parsed;
}

std::string describeRepairs(const std::vector<std::string>& repairs) {
    std::string phrase;
    for (const std::string& repair : repairs) {
        phrase += (phrase.empty() ? "" : ", ") + repair;
    }
    return phrase;
}

std::string loadedLine(const Progress& progress) {
    return "Save loaded! Points: " + std::to_string(progress.points) +
           ", helpers: " + std::to_string(progress.helperCount) +
           ", speed upgrades: " + std::to_string(progress.speedUpgrades);
}
