// The settings file, "settings.txt" in the saves folder: written like a save (a new file,
// flushed, renamed over the old one), and like a save never written over when it could not be
// read: it is kept under a name of its own first. A copy that does not save (another copy holds
// the folder) does not write settings either.
#pragma once

#include <filesystem>

#include "rules/settings_format.h"
#include "storage/save_file.h"

std::filesystem::path getSettingsPath(const SaveStore& store);

// The settings in the saves folder (or, when it has none, beside the program's read-only
// saves); the defaults when there are none. A file that cannot be read or used is reported on
// standard error and kept, and the defaults are used.
Settings loadSettings(SaveStore& store);

// Writes the settings, with the lines of the file read that this version does not know; failures
// are reported on standard error. True when written.
bool saveSettings(SaveStore& store, const Settings& settings);
