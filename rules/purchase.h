// What a press in the shop or on the customization screen did. The rules change the progress
// record and say what to print; the caller saves and prints, in this order: the line before,
// the save, the line after.
#pragma once

#include <string>

#include "base/texts.h"

struct Purchase {
    bool changed = false;               // the progress changed and must be saved
    Message beforeSave;                 // "Witch Yorl unlocked!"; empty for none
    Message afterSave;                  // "Witch Yorl equipped!"; empty for none
    bool afterSaveOnlyIfSaved = false;  // the line reports the save itself
    bool spentPoints = false;           // points bought something (an upgrade, a look), not only equipped it
    // Why nothing changed ("Witch Yorl costs 100 TP; you need 40 more."): an answer for the
    // player on screen, which no stream carries. Empty for none.
    Message answer = {};
};

// Nothing changed, and the player is told why on screen.
inline Purchase refusedWith(Message answer) {
    Purchase purchase;
    purchase.answer = std::move(answer);
    return purchase;
}
