/*
 * Finds each effect's embedded WAV, has SDL parse and convert it, and copies the floats into the
 * mixer. A failure silences that effect alone: its reason becomes one message and the loop goes
 * on.
 */
#include "sound/effect_samples.h"

#include <SDL3/SDL.h>

#include "assets/embedded_assets.h"

namespace {

bool decode(const char* name, std::vector<float>& samples, TextField& problem) {
    const EmbeddedAsset* asset = findEmbeddedAsset(name);
    if (asset == nullptr) {
        problem.text = TextId::ReasonNotInProgram;
        return false;
    }
    SDL_AudioSpec fileFormat{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // Passing true makes SDL close the stream even when loading fails; `data` is SDL's allocation
    // and needs SDL_free.
    if (!SDL_LoadWAV_IO(SDL_IOFromConstMem(asset->data, static_cast<std::size_t>(asset->size)), true, &fileFormat,
                        &data, &length)) {
        problem.value = SDL_GetError();
        return false;
    }
    const SDL_AudioSpec mixFormat{SDL_AUDIO_F32, 1, kMixRate};
    Uint8* converted = nullptr;
    int convertedLength = 0;
    const bool ok =
        SDL_ConvertAudioSamples(&fileFormat, data, static_cast<int>(length), &mixFormat, &converted, &convertedLength);
    SDL_free(data);
    if (!ok) {
        problem.value = SDL_GetError();
        return false;
    }
    const float* begin = reinterpret_cast<const float*>(converted);
    // The length is in bytes: 4000 bytes make 1000 mono samples. The copy has to precede the free.
    samples.assign(begin, begin + convertedLength / static_cast<int>(sizeof(float)));
    SDL_free(converted);
    return true;
}

}  // namespace

void loadEffectSamples(Mixer& mixer, std::vector<Message>& problems) {
    for (std::size_t i = 0; i < kEffectCount; ++i) {
        TextField problem{"reason", {}};
        if (!decode(kEffectRules[i].asset, mixer.samples[i], problem)) {
            // A failed decode leaves the vector as it was, so samples from an earlier load would
            // otherwise stay playable.
            mixer.samples[i].clear();
            problems.push_back(Message{TextId::SoundNotLoaded, {{"name", kEffectRules[i].asset}, problem}});
        }
    }
}
