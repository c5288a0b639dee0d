// The game's sound: the mixer, and the audio device it plays through.
//
// The device is opened and closed on a thread of its own (device_opening.h; at once in a
// browser), so a slow sound server, or one that does not answer at all, never holds up a frame,
// and it is closed again whenever the game rests with nothing to play, so an idle game costs no
// processor time for sound either. Where there is no audio at all the player stays silent and
// says nothing. A device lost (the sound server gone or restarted) is closed and opened again,
// and tried again until it opens. One SoundPlayer per program; the screens only ask it to play
// effects.
#pragma once

#include <SDL3/SDL.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/texts.h"
#include "sound/device_opening.h"
#include "sound/effect.h"
#include "sound/mixer.h"

struct AudioStreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_DestroyAudioStream(stream); }
};
using AudioStreamHandle = std::unique_ptr<SDL_AudioStream, AudioStreamDeleter>;

// What the device's thread and the game's share; it stays at one address for the device.
struct SharedMixer {
    std::mutex lock;
    Mixer mixer;
    std::vector<float> scratch;  // the device thread's buffer
};

struct SoundPlayer {
    std::unique_ptr<SharedMixer> shared = std::make_unique<SharedMixer>();
    AudioStreamHandle stream;                // while the device is open
    std::unique_ptr<DeviceOpening> opening;  // while the device is being opened
    std::unique_ptr<DeviceOpening> closing;  // while it is being closed (its stream, and SDL's audio)
    bool audioStarted = false;               // SDL's audio subsystem is started (while the device is open)
    bool unavailable = false;                // no device could be opened: silent for good, and quiet about it
    bool lost = false;                       // the device was lost: it is opened again, until it opens
    Uint64 retryAt = 0;                      // when a lost device is tried again (ms)
    bool on = true;                          // the player's choice
    int volumePercent = 100;
    Uint64 lastHeardAt = 0;  // the last tend (ms) at which something played

    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;
    ~SoundPlayer();
};

// Decodes the effects and starts opening the device in the background. Problems decoding an
// effect are returned for the caller to say. Call quietAudioLibraries() first, before any
// thread starts.
std::vector<Message> startSound(SoundPlayer& player);

// Plays an effect, unless sound is off or the mixer's rules drop it. A sound asked for while
// the device is closed starts as soon as it is open again.
void playEffect(SoundPlayer& player, Effect effect);

void setSoundOn(SoundPlayer& player, bool on);
void setVolume(SoundPlayer& player, int percent);  // 0 to 100

// How long the device stays open after the last sound when nothing asks to keep it open.
constexpr Uint64 kDeviceLingerMs = 2000;

// How often a lost device is tried again while it does not open.
constexpr Uint64 kDeviceRetryMs = 1000;

// Once a frame, at `nowMs`: opens the device when an effect waits for it or the
// screen expects to play soon (`keepOpen`: play, the splash), and otherwise closes it once
// nothing has played for kDeviceLingerMs; a device lost is closed and opened again. True while
// the caller should come back soon rather than rest until the next event: the device is open,
// opening or closing, or to be tried again.
bool tendSound(SoundPlayer& player, Uint64 nowMs, bool keepOpen);

// SDL says a playback device is gone (SDL_EVENT_AUDIO_DEVICE_REMOVED, which names the device
// itself, not the game's opening of it): while one is open, the next tendSound opens the
// system's default device again. SDL would go on feeding the stream of a device lost with its
// sound server into nothing; where another device was lost, opening again costs a moment.
void playbackDeviceRemoved(SoundPlayer& player);
