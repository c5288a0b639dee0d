// The player's settings, kept in a small file of their own beside the saves (the save files
// never change for them): one "name=value" line each.
//
//   sound=on
//   volume=100
//   slot=1
//   fullscreen=off
//
// A name this version does not know is skipped (a newer game may have written it); a line
// without "=", or a known name with a value out of its range, makes the file unusable: the
// caller keeps it and starts from the defaults.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Settings {
    bool soundOn = true;
    int volumePercent = 100;  // 0 to 100
    int lastSlot = 1;         // the save slot played last, 1 to 9
    bool fullscreen = false;
    bool operator==(const Settings&) const = default;
};

// The volume steps the customization view offers, quietest first, and their labels.
struct VolumeStep {
    int percent;
    const char* label;
};
inline constexpr VolumeStep kVolumeSteps[] = {{25, "LOW"}, {50, "MEDIUM"}, {100, "HIGH"}};

// The step after the one nearest `percent`, wrapping from the loudest to the quietest.
int nextVolumeStep(int percent);
// The label of the step nearest `percent`.
const char* volumeLabel(int percent);

std::string formatSettings(const Settings& settings);

// The settings in `text`, or nothing with `problem` saying why ("line 2: ...").
std::optional<Settings> parseSettings(std::string_view text, std::string& problem);
