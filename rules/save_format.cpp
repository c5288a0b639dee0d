#include "rules/save_format.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace {

const char* const kHeader = "PULPSLING_SAVE_1";

int nonNegative(int value) { return value < 0 ? 0 : value; }
int flag(bool set) { return set ? 1 : 0; }

}  // namespace

std::string formatSave(const Progress& progress) {
    const Skins& s = progress.skins;
    std::ostringstream out;
    out << kHeader << '\n'
        << nonNegative(progress.points) << '\n'
        << nonNegative(progress.helperCount) << '\n'
        << nonNegative(progress.speedUpgrades) << '\n'
        << flag(s.helperDinoUnlocked) << '\n'
        << flag(s.helperRobotUnlocked) << '\n'
        << static_cast<int>(s.helper) << '\n'
        << flag(s.witchYorlUnlocked) << '\n'
        << flag(s.pumpkinTomatoUnlocked) << '\n'
        << static_cast<int>(s.yorl) << '\n'
        << static_cast<int>(s.tomato) << '\n'
        << flag(s.skeletonYorlUnlocked) << '\n';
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
    int skinValues[8] = {};
    for (int& value : skinValues) {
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
    s.helperDinoUnlocked = skinValues[0] != 0;
    s.helperRobotUnlocked = skinValues[1] != 0;
    const int helperRead = skinValues[2];
    s.witchYorlUnlocked = skinValues[3] != 0;
    s.pumpkinTomatoUnlocked = skinValues[4] != 0;
    const int yorlRead = skinValues[5];
    const int tomatoRead = skinValues[6];
    s.skeletonYorlUnlocked = skinValues[7] != 0;

    if (helperRead < 0 || helperRead > 2 || yorlRead < 0 || yorlRead > 2 || tomatoRead < 0 || tomatoRead > 1) {
        parsed.repairs.push_back("an unknown look read as the nearest one");
    }
    const bool helperBought = (helperRead != 1 || s.helperDinoUnlocked) && (helperRead <= 1 || s.helperRobotUnlocked);
    s.helper = helperBought ? static_cast<HelperSkin>(std::clamp(helperRead, 0, 2)) : HelperSkin::Classic;
    const bool yorlBought = (yorlRead != 1 || s.witchYorlUnlocked) && (yorlRead <= 1 || s.skeletonYorlUnlocked);
    s.yorl = yorlBought ? static_cast<YorlSkin>(std::clamp(yorlRead, 0, 2)) : YorlSkin::Classic;
    const bool tomatoBought = tomatoRead < 1 || s.pumpkinTomatoUnlocked;
    s.tomato = tomatoBought ? static_cast<TomatoSkin>(std::clamp(tomatoRead, 0, 1)) : TomatoSkin::Classic;
    if (!helperBought || !yorlBought || !tomatoBought) {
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
    return "Save loaded! Points: " + std::to_string(progress.points) + ", helpers: " +
           std::to_string(progress.helperCount) + ", speed upgrades: " + std::to_string(progress.speedUpgrades);
}
