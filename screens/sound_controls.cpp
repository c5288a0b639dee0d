/*
 * Changes the player's sound settings and carries each change through in a fixed order: the
 * setting, the sound player, a press effect, then the settings file. The effect comes after the
 * player has been updated, so it is heard under the new setting. The labels and the title button's
 * place are worked out afresh on each call.
 */
#include "screens/sound_controls.h"

#include <string>

#include "drawing/button.h"
#include "drawing/speaker_button.h"
#include "drawing/text.h"
#include "storage/settings_file.h"

// SoundControls is passed by value but holds references, so changes made through the copy reach
// the game's own settings.
void applySoundSettings(SoundControls controls) {
    setVolume(controls.sound, controls.settings.volumePercent);
    setSoundOn(controls.sound, controls.settings.soundOn);
}

void toggleSound(SoundControls controls) {
    controls.settings.soundOn = !controls.settings.soundOn;
    applySoundSettings(controls);
    playEffect(controls.sound, Effect::Press);  // heard when turning it on
    saveSettings(controls.saves, controls.settings);
}

void nextVolume(SoundControls controls) {
    controls.settings.volumePercent = nextVolumeStep(controls.settings.volumePercent);
    applySoundSettings(controls);
    playEffect(controls.sound, Effect::Press);  // at the new volume
    saveSettings(controls.saves, controls.settings);
}

SDL_FRect titleSpeakerRect(float windowWidth) {
    return SDL_FRect{windowWidth - kSpeakerButtonSize - 12.0f, 12.0f, kSpeakerButtonSize, kSpeakerButtonSize};
}

// Names the present state, not what a press would do.
std::string soundLabel(const DrawContext& draw, const Settings& settings) {
    return textFor(draw, settings.soundOn ? TextId::SoundOn : TextId::SoundOff);
}

std::string volumeButtonLabel(const DrawContext& draw, const Settings& settings) {
    return textFor(draw, TextId::VolumeLine, {{"level", {}, volumeLabel(settings.volumePercent)}});
}
