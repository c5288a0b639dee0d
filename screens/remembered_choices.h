// What the next start restores besides the sound: the save slot played last and whether the
// window was fullscreen. The program notes them after every frame, so every way of changing
// either (a slot chosen, a new save, F11, the FULLSCREEN button) is kept without each saying so.
#pragma once

#include "rules/settings_format.h"
#include "screens/fullscreen.h"
#include "storage/save_file.h"

// Notes the active slot and the window's fullscreen state, writing the settings file when
// either differs from what it holds.
void rememberChoices(Settings& settings, const WindowState& window, SaveStore& saves);
