#include "sound/sound_player.h"

#include <algorithm>

#include "sound/effect_samples.h"

namespace {

// Small device buffers keep a click's sound close to the click: 512 frames is about 11 ms at
// the usual 44.1 or 48 kHz.
constexpr const char* kDeviceSampleFrames = "512";

// SDL asks for more sound on the device's thread; the mixer answers under the lock.
void SDLCALL feedDevice(void* userdata, SDL_AudioStream* stream, int additionalAmount, int) {
    auto& shared = *static_cast<SharedMixer*>(userdata);
    const int frames = additionalAmount / static_cast<int>(sizeof(float));
    if (frames <= 0) {
        return;
    }
    shared.scratch.resize(static_cast<std::size_t>(frames));
    {
        const std::lock_guard<std::mutex> hold(shared.lock);
        mixInto(shared.mixer, shared.scratch);
    }
    SDL_PutAudioStreamData(stream, shared.scratch.data(), frames * static_cast<int>(sizeof(float)));
}

void openDevice(DeviceOpening& opening, SharedMixer& shared) {
    // The subsystem is started here, off the frame path: trying the sound servers in turn can
    // take tens of milliseconds. Nothing else starts or stops SDL subsystems meanwhile.
    opening.audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (opening.audioStarted) {
        const SDL_AudioSpec mixFormat{SDL_AUDIO_F32, 1, kMixRate};
        opening.stream = SDL_OpenAudioDeviceStream(SDL_AUDIO_DEVICE_DEFAULT_PLAYBACK, &mixFormat, feedDevice, &shared);
        if (opening.stream != nullptr) {
            SDL_ResumeAudioStreamDevice(opening.stream);
        }
    }
    opening.finished.store(true, std::memory_order_release);
}

void beginOpening(SoundPlayer& player) {
    player.opening = std::make_unique<DeviceOpening>();
    startOpening(*player.opening, openDevice, *player.shared);
}

// Closes the device and stops SDL's audio altogether: some back-ends keep a thread watching for
// new devices, which would cost the resting game its few wake-ups a second. Off the frame, as
// the opening is: closing waits for SDL's audio thread, which waits for the sound server.
void closeOnItsThread(DeviceOpening& closing, SharedMixer&) {
    SDL_DestroyAudioStream(closing.stream);
    closing.stream = nullptr;
    if (closing.audioStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    closing.finished.store(true, std::memory_order_release);
}

void beginClosing(SoundPlayer& player) {
    player.closing = std::make_unique<DeviceOpening>();
    player.closing->stream = player.stream.release();
    player.closing->audioStarted = player.audioStarted;
    player.audioStarted = false;
    startOpening(*player.closing, closeOnItsThread, *player.shared);
}

// True once no closing is under way (one that finished is let go).
bool closed(SoundPlayer& player, bool wait) {
    if (player.closing && (wait || player.closing->finished.load(std::memory_order_acquire))) {
        endOpening(*player.closing);
        player.closing.reset();
    }
    return !player.closing;
}

// Takes the device from a finished opening. A failed first one leaves the game silent for good;
// after a device was lost, it is tried again a little later.
void finishOpening(SoundPlayer& player, bool wait, Uint64 nowMs) {
    if (!player.opening || (!wait && !player.opening->finished.load(std::memory_order_acquire))) {
        return;
    }
    endOpening(*player.opening);
    player.stream.reset(player.opening->stream);
    player.audioStarted = player.opening->audioStarted;
    player.opening.reset();
    if (player.stream == nullptr) {
        player.unavailable = !player.lost;
        player.retryAt = nowMs + kDeviceRetryMs;
        if (player.audioStarted) {
            beginClosing(player);
        }
    } else {
        player.lost = false;
    }
}

bool silent(SoundPlayer& player) {
    const std::lock_guard<std::mutex> hold(player.shared->lock);
    return mixerSilent(player.shared->mixer);
}

}  // namespace

SoundPlayer::~SoundPlayer() {
    // The device stops calling the mixer before the mixer goes. (A sound server that does not
    // answer holds this up; the program's end is bounded by other means, app/bounded_shutdown.h.)
    finishOpening(*this, true, 0);
    closed(*this, true);
    if (stream != nullptr || audioStarted) {
        beginClosing(*this);
    }
    closed(*this, true);
}

std::vector<Message> startSound(SoundPlayer& player) {
    std::vector<Message> problems;
    loadEffectSamples(player.shared->mixer, problems);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_SAMPLE_FRAMES, kDeviceSampleFrames);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "Game");
    if (player.on) {
        beginOpening(player);
    }
    return problems;
}

void playEffect(SoundPlayer& player, Effect effect) {
    if (!player.on || player.unavailable) {
        return;
    }
    const std::lock_guard<std::mutex> hold(player.shared->lock);
    startEffect(player.shared->mixer, effect);
}

void setSoundOn(SoundPlayer& player, bool on) {
    player.on = on;
    if (!on) {
        const std::lock_guard<std::mutex> hold(player.shared->lock);
        silenceMixer(player.shared->mixer);
    }
}

void setVolume(SoundPlayer& player, int percent) {
    player.volumePercent = std::clamp(percent, 0, 100);
    const std::lock_guard<std::mutex> hold(player.shared->lock);
    player.shared->mixer.volume = static_cast<float>(player.volumePercent) / 100.0f;
}

bool tendSound(SoundPlayer& player, Uint64 nowMs, bool keepOpen) {
    finishOpening(player, false, nowMs);
    const bool idle = closed(player, false) && !player.opening;  // nothing under way on the thread
    if (player.unavailable) {
        return false;
    }
    const bool quiet = silent(player);
    if (!quiet || keepOpen) {
        player.lastHeardAt = nowMs;
    }
    if (player.lost && player.stream != nullptr) {
        // Opened again on a new start of SDL's audio, which finds the sound server as it is now.
        player.retryAt = nowMs;
        beginClosing(player);
        return true;
    }
    const bool lingering = player.stream != nullptr && nowMs - player.lastHeardAt < kDeviceLingerMs;
    // Sound turned off ends every voice, so it needs no device; play keeps the device open all
    // the same (it then writes silence), so that turning sound on is heard at once.
    const bool wanted = (player.on && !quiet) || keepOpen || lingering;
    if (wanted && player.stream == nullptr && idle && nowMs >= player.retryAt) {
        beginOpening(player);
    } else if (!wanted && player.stream != nullptr && quiet) {
        beginClosing(player);  // nothing runs for sound until it is needed
    }
    return player.opening != nullptr || player.stream != nullptr || player.closing != nullptr ||
           (player.lost && wanted);
}

void playbackDeviceRemoved(SoundPlayer& player) {
    if (player.stream != nullptr) {
        player.lost = true;
    }
}
