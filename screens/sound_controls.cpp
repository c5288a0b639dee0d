#include "screens/sound_controls.h"

#include <string>

#include "drawing/button.h"
#include "drawing/speaker_button.h"
#include "storage/settings_file.h"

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

const char* soundLabel(const Settings& settings) { return settings.soundOn ? "SOUND: ON" : "SOUND: OFF"; }

std::string volumeButtonLabel(const Settings& settings) {
    return std::string("VOLUME: ") + volumeLabel(settings.volumePercent);
}
