// What a press in the shop or on the customization screen did. The rules change the progress
// record and say what to print; the caller saves and prints, in this order: the line before,
// the save, the line after.
#pragma once

#include <string>

struct Purchase {
    bool changed = false;     // the progress changed and must be saved
    std::string beforeSave;   // "Witch Yorl unlocked!"; empty for none
    std::string afterSave;    // "Witch Yorl equipped!"; empty for none
    bool afterSaveOnlyIfSaved = false;  // the line reports the save itself
    bool spentPoints = false;  // points bought something (an upgrade, a look), not only equipped it
};
