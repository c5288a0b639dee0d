// What turns the sound on and off and sets its volume: the M key on every screen, the speaker
// buttons on the title and the play screen, and the customization view's sound row. Each change
// applies at once and is kept in the settings file.
#pragma once

#include <SDL3/SDL.h>

#include "drawing/draw_context.h"
#include "rules/settings_format.h"
#include "sound/sound_player.h"
#include "storage/save_file.h"

// The player's settings and what applies them, lent by the game's record.
struct SoundControls {
    SoundPlayer& sound;
    Settings& settings;
    SaveStore& saves;
};

// Hands freshly loaded settings to the player.
void applySoundSettings(SoundControls controls);

void toggleSound(SoundControls controls);
void nextVolume(SoundControls controls);

// The key that toggles all sound.
inline bool isSoundKey(SDL_Keycode key) { return key == SDLK_M; }

// Where the title's speaker button sits: its top-right corner (the play screen's stands in its
// top row, screens/play_controls.h).
SDL_FRect titleSpeakerRect(float windowWidth);

// The customization view's labels.
std::string soundLabel(const DrawContext& draw, const Settings& settings);         // "SOUND: ON" / "SOUND: OFF"
std::string volumeButtonLabel(const DrawContext& draw, const Settings& settings);  // "VOLUME: HIGH"
