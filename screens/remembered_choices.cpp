/*
 * Compares an updated copy with the settings held, so a frame that changes nothing returns before
 * the file is touched.
 */
#include "screens/remembered_choices.h"

#include "storage/settings_file.h"

void rememberChoices(Settings& settings, const WindowState& window, SaveStore& saves) {
    Settings now = settings;
    now.lastSlot = saves.activeSlot;
    now.fullscreen = window.fullscreen;
    if (now == settings) {
        return;
    }
    settings = now;
    saveSettings(saves, settings);
}
