// The player's settings, kept in a small file of their own beside the saves (the save files
// never change for them): one "name=value" line each.
//
//   sound=on
//   volume=100
//   slot=1
//   fullscreen=off
//   away=on
//   ui=large
//   hold=on
//   language=de
//
// A name this version does not know is skipped (a newer game may have written it), and so is a
// comment, a line that starts with "#"; both are written back as they were, in their places,
// when the settings are written. A line without "=", or a known name with a value out of its
// range, makes the file unusable: the caller keeps it and starts from the defaults.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/texts.h"
#include "rules/ui_size.h"

// Far more than any version writes; a larger file is refused without being read.
constexpr std::size_t kLargestSettingsFile = 4096;

struct Settings {
    bool soundOn = true;
    int volumePercent = 100;  // 0 to 100
    int lastSlot = 1;         // the save slot played last, 1 to 9
    bool fullscreen = false;
    // AWAY EARNINGS: a slot's kids earn while the game is closed. Off until chosen; the line is
    // written once it was chosen, so a file that never speaks of it reads as off.
    bool awayEarnings = false;
    bool awayChosen = false;  // the file has the line, or the player chose: it is written
    // UI SIZE: written once it is other than normal, so a file without the line reads as normal.
    UiSize uiSize = UiSize::Normal;
    // HOLD TO THROW: a held mouse button or finger keeps throwing. Off until chosen; like the
    // size, written once chosen, so a file without the line reads as off.
    bool holdToThrow = false;
    // LANGUAGE: one of the game's languages ("language=de"), or none to follow the system's
    // ("language=auto", which a file without the line means too).
    std::optional<Language> language{};
    // The file as it was read, for the lines this version does not write itself ("" for none).
    // Carried along, not chosen: two settings are the same when the choices are.
    std::string readText{};
    bool operator==(const Settings& other) const {
        return soundOn == other.soundOn && volumePercent == other.volumePercent && lastSlot == other.lastSlot &&
               fullscreen == other.fullscreen && awayEarnings == other.awayEarnings && uiSize == other.uiSize &&
               holdToThrow == other.holdToThrow && language == other.language;
    }
};

// The volume steps the customization view offers, quietest first, and their labels.
struct VolumeStep {
    int percent;
    TextId label;
};
inline constexpr VolumeStep kVolumeSteps[] = {
    {25, TextId::VolumeLow}, {50, TextId::VolumeMedium}, {100, TextId::VolumeHigh}};

// The LANGUAGE choice after `language`: following the system, then each language in kLanguages'
// order, then the system's again.
std::optional<Language> nextLanguageChoice(std::optional<Language> language);

// The step after the one nearest `percent`, wrapping from the loudest to the quietest.
int nextVolumeStep(int percent);
// The label of the step nearest `percent`.
TextId volumeLabel(int percent);

// The file for `settings`: the lines read, each known name given its value now, and the known
// names the file lacked added at its end. When that would be too long to be read back, only
// this version's own lines, and `dropsReadLines` (if given) is set.
std::string formatSettings(const Settings& settings, bool* dropsReadLines = nullptr);

// The settings in `text`, or nothing with `problem` saying why ("line 2: ...").
std::optional<Settings> parseSettings(std::string_view text, Message& problem);
