/*
 * Reads the settings file into a Settings, writes it back, and steps through the choices for
 * volume and language. parseSettings keeps a copy of the whole text in readText while readLine
 * picks out the names it knows, starting from the defaults. formatSettings later walks that copy,
 * puts the present values into the known lines, copies the others and adds what was lacking. The
 * two share a size limit, so a text that formatSettings finds too long is replaced by one of its
 * own lines alone.
 */
#include "rules/settings_format.h"

#include <cstdlib>
#include <utility>

#include "rules/name_value_lines.h"

namespace {

// A tie goes to the quieter step, because a later one has to be strictly nearer: 75 is 25 away
// from both 50 and 100 and gives 50. Between 25 and 50, 37 gives 25 and 38 gives 50.
std::size_t nearestStep(int percent) {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < std::size(kVolumeSteps); ++i) {
        if (std::abs(kVolumeSteps[i].percent - percent) < std::abs(kVolumeSteps[nearest].percent - percent)) {
            nearest = i;
        }
    }
    return nearest;
}

bool readLanguage(std::string_view value, std::optional<Language>& language) {
    if (value == "auto") {
        // An empty choice means the system's language, so "auto" also undoes an earlier language
        // line.
        language.reset();
        return true;
    }
    for (const LanguageName& name : kLanguages) {
        if (value == name.code) {
            language = name.language;
            return true;
        }
    }
    return false;
}

// Takes the two words exactly as spelled; for another value `on` keeps what it held.
bool readOnOff(std::string_view value, bool& on) {
    if (value != "on" && value != "off") {
        return false;
    }
    on = value == "on";
    return true;
}

// One "name=value" line into `settings`; false for a line that cannot be read.
bool readLine(std::string_view line, Settings& settings, Message& why) {
    const std::optional<NameValue> split = splitNameValue(line);
    if (!split) {
        why = Message{TextId::ProblemNoEquals};
        return false;
    }
    const auto [name, value] = *split;
    // The value is read only when the name matches, thanks to the order around &&. A line read
    // well falls through the other tests, which its name cannot match, to the final true; so does
    // an unknown name, which survives in readText.
    if (name == "sound" && !readOnOff(value, settings.soundOn)) {
        why = Message{TextId::SettingNotOnOff, {{"name", "sound"}}};
        return false;
    }
    if (name == "volume" && !readWholeNumber(value, 0, 100, settings.volumePercent)) {
        why = Message{TextId::SettingVolumeNotPercent};
        return false;
    }
    if (name == "slot" && !readWholeNumber(value, 1, 9, settings.lastSlot)) {
        why = Message{TextId::SettingSlotNotSlot};
        return false;
    }
    if (name == "fullscreen" && !readOnOff(value, settings.fullscreen)) {
        why = Message{TextId::SettingNotOnOff, {{"name", "fullscreen"}}};
        return false;
    }
    if (name == "language" && !readLanguage(value, settings.language)) {
        why = Message{TextId::SettingLanguageUnknown};
        return false;
    }
    if (name == "away") {
        if (!readOnOff(value, settings.awayEarnings)) {
            why = Message{TextId::SettingNotOnOff, {{"name", "away"}}};
            return false;
        }
        // Set for "away=off" as well, so that an off once chosen is still written when the read
        // lines are dropped.
        settings.awayChosen = true;
    }
    if (name == "ui" && !readUiSize(value, settings.uiSize)) {
        why = Message{TextId::SettingUiSizeUnknown};
        return false;
    }
    if (name == "hold" && !readOnOff(value, settings.holdToThrow)) {
        why = Message{TextId::SettingNotOnOff, {{"name", "hold"}}};
        return false;
    }
    return true;
}

}  // namespace

std::optional<Language> nextLanguageChoice(std::optional<Language> language) {
    if (!language) {
        return kLanguages[0].language;
    }
    // Uses the enum's value as an index, so kLanguages must list the languages in the enum's
    // order, counting from 0.
    const auto next = static_cast<std::size_t>(*language) + 1;
    if (next == kLanguageCount) {
        return std::nullopt;
    }
    return kLanguages[next].language;
}

// With the three steps, 60 is nearest to 50 and moves on to 100, while 100 has index 2 and wraps
// through (2 + 1) % 3 = 0 to 25.
int nextVolumeStep(int percent) { return kVolumeSteps[(nearestStep(percent) + 1) % std::size(kVolumeSteps)].percent; }

TextId volumeLabel(int percent) { return kVolumeSteps[nearestStep(percent)].label; }

std::string formatSettings(const Settings& settings, bool* dropsReadLines) {
    // The order here is the order in which lacking lines are added at the end of the file.
    const std::pair<std::string_view, std::string> known[] = {
        {"sound", settings.soundOn ? "on" : "off"},
        {"volume", std::to_string(settings.volumePercent)},
        {"slot", std::to_string(settings.lastSlot)},
        {"fullscreen", settings.fullscreen ? "on" : "off"},
        {"away", settings.awayEarnings ? "on" : "off"},
        {"ui", uiSizeName(settings.uiSize).word},
        {"language", settings.language ? languageName(*settings.language).code : "auto"},
        {"hold", settings.holdToThrow ? "on" : "off"},
    };
    bool written[std::size(known)] = {};
    std::string text;
    std::string_view rest = settings.readText;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // A last line without a line end finds no '\n', which empties `rest` and ends the loop; it
        // gains a line end below.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const std::string_view name = line.substr(0, line.find('='));
        std::size_t which = 0;
        // Equal sizes mean the line has no "=", so a bare "sound" is copied and not taken for the
        // setting. "#sound=off" is copied too, since its name includes the "#".
        while (which < std::size(known) && (known[which].first != name || name.size() == line.size())) {
            ++which;
        }
        if (which < std::size(known)) {
            text += std::string(name) + "=" + known[which].second;
            written[which] = true;
        } else {
            text += line;  // a comment, a blank line or a newer game's setting, as it was
        }
        text += '\n';
    }
    for (std::size_t which = 0; which < std::size(known); ++which) {
        // A choice never made leaves the file as a game without the choice wrote it: away
        // earnings off and never chosen, the normal UI size, holding off, the system's language.
        const bool neverChosen = known[which].first == "away" && !settings.awayEarnings && !settings.awayChosen;
        const bool meansTheDefault = (known[which].first == "ui" && settings.uiSize == UiSize::Normal) ||
                                     (known[which].first == "hold" && !settings.holdToThrow) ||
                                     (known[which].first == "language" && !settings.language);
        // The exceptions hold just for lines the file lacked. A line it had was given its value
        // above even when that is the default, or the old choice would come back at the next
        // reading.
        if (!written[which] && !neverChosen && !meansTheDefault) {
            text += std::string(known[which].first) + "=" + known[which].second + "\n";
        }
    }
    if (text.size() > kLargestSettingsFile) {
        if (dropsReadLines) {
            *dropsReadLines = true;
        }
        // With readText empty the second pass has nothing but its own short lines to write, so it
        // does not come here again.
        Settings own = settings;
        own.readText.clear();
        return formatSettings(own);
    }
    return text;
}

std::optional<Settings> parseSettings(std::string_view text, Message& problem) {
    if (text.size() > kLargestSettingsFile) {
        problem = Message{TextId::ReasonSettingsTooLong};
        return std::nullopt;
    }
    Settings settings;
    // Copied before the loop, which uses `text` up as it takes lines from it.
    settings.readText = std::string(text);
    int lineNumber = 0;
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        ++lineNumber;
        Message why;
        // Blank lines and comments are passed over but still counted, so the number in the problem
        // is the one an editor shows.
        if (!line.empty() && line.front() != '#' && !readLine(line, settings, why)) {
            problem = Message{TextId::ProblemOnLine, {{"line", std::to_string(lineNumber)}, messageField("why", why)}};
            return std::nullopt;
        }
    }
    return settings;
}
