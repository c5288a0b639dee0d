/*
 * Turns a Progress into lines of plain text and back. The values carry no names, so formatSave and
 * parseSave depend on the same order: the header, three counters, then eight skin values.
 * parseSave hands back a verdict beside the progress, and only Loaded comes with values to use.
 */
#include "save/save_format.h"

#include <algorithm>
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
    // getline leaves the '\r' of a Windows line end in place, which would make the header differ;
    // the numbers need no such care, since >> skips white space.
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
    // All three counters must parse: too few, or one too large for an int, fails the stream.
    if (!(in >> points >> helpers >> speed)) {
        parsed.verdict = SaveVerdict::Incomplete;
        return parsed;
    }

    // Lines 5 to 12. Older or damaged files may stop early; what is missing reads as 0.
    int skinValues[8] = {};
    for (int& value : skinValues) {
        int read = 0;
        if (!(in >> read)) {
            break;
        }
        // Stored only after a good read, because a failed >> can still change its target, for
        // instance to the largest int on overflow.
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

    // Look 1 needs the dino flag, 2 or more the robot flag. A 2 without the robot flag falls back
    // to Classic; a 7 with it is clamped to 2.
    const bool helperBought = (helperRead != 1 || s.helperDinoUnlocked) && (helperRead <= 1 || s.helperRobotUnlocked);
    s.helper = helperBought ? static_cast<HelperSkin>(std::clamp(helperRead, 0, 2)) : HelperSkin::Classic;
    const bool yorlBought = (yorlRead != 1 || s.witchYorlUnlocked) && (yorlRead <= 1 || s.skeletonYorlUnlocked);
    s.yorl = yorlBought ? static_cast<YorlSkin>(std::clamp(yorlRead, 0, 2)) : YorlSkin::Classic;
    s.tomato = s.pumpkinTomatoUnlocked ? static_cast<TomatoSkin>(std::clamp(tomatoRead, 0, 1)) : TomatoSkin::Classic;

    parsed.progress.points = nonNegative(points);
    // A count of 250 loads as 100, while points have only a floor.
    parsed.progress.helperCount = std::clamp(helpers, 0, 100);
    parsed.progress.speedUpgrades = std::clamp(speed, 0, 100);
    parsed.verdict = SaveVerdict::Loaded;
    return parsed;
}

std::string loadedLine(const Progress& progress) {
    return "Save loaded! Points: " + std::to_string(progress.points) + ", helpers: " +
           std::to_string(progress.helperCount) + ", speed upgrades: " + std::to_string(progress.speedUpgrades);
}
