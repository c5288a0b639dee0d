/*
 * Plays effects as voices, each remembering its position in a shared sample table. startEffect
 * admits or refuses a voice by its gap and the voice budget; mixInto adds the voices up, limits
 * the sum and advances the clock. That clock counts samples, so gaps and ages follow the audio
 * mixed rather than wall time.
 */
#include "sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace {

// The busy voice that gives way first: the lowest priority, the oldest among equals.
std::size_t weakestVoice(const Mixer& mixer) {
    std::size_t weakest = 0;
    for (std::size_t i = 1; i < mixer.voices.size(); ++i) {
        const Voice& voice = mixer.voices[i];
        const Voice& current = mixer.voices[weakest];
        const int p = rulesOf(voice.effect).priority;
        const int q = rulesOf(current.effect).priority;
        if (p < q || (p == q && voice.startedAt < current.startedAt)) {
            weakest = i;
        }
    }
    return weakest;
}

}  // namespace

bool startEffect(Mixer& mixer, Effect effect) {
    const std::size_t kind = static_cast<std::size_t>(effect);
    const EffectRules& rules = rulesOf(effect);
    if (mixer.samples[kind].empty()) {
        return false;
    }
    // The gap in samples, rounded down: KidThrow's 150 ms gives 150 * 22050 / 1000 = 3307.
    const std::uint64_t gap = static_cast<std::uint64_t>(rules.gapMs) * kMixRate / 1000;
    if (gap > 0 && mixer.lastStartAt[kind] && mixer.clock < *mixer.lastStartAt[kind] + gap) {
        return false;
    }
    const Voice voice{effect, 0, mixer.clock};
    if (static_cast<int>(mixer.voices.size()) < kVoiceBudget) {
        mixer.voices.push_back(voice);
    } else {
        const std::size_t weakest = weakestVoice(mixer);
        const int theirs = rulesOf(mixer.voices[weakest].effect).priority;
        // Against a weakest voice of priority 1, Ground is refused as an equal but Munch, at 2,
        // replaces it. Press may also replace an equal, being alwaysHeard.
        if (theirs > rules.priority || (theirs == rules.priority && !rules.alwaysHeard)) {
            return false;
        }
        mixer.voices[weakest] = voice;
    }
    // Reached only by an admitted voice, so a refused start does not prolong the gap.
    mixer.lastStartAt[kind] = mixer.clock;
    mixer.mostVoices = std::max(mixer.mostVoices, static_cast<int>(mixer.voices.size()));
    return true;
}

float limitSample(float x) {
    const float size = std::fabs(x);
    if (size <= kLimiterKnee) {
        return x;
    }
    const float room = kLimiterCeiling - kLimiterKnee;
    // The slope of tanh is 1 at zero, so the curve leaves the knee without a kink; a size of 0.95
    // comes out near 0.87.
    const float bent = kLimiterKnee + room * std::tanh((size - kLimiterKnee) / room);
    return std::copysign(bent, x);
}

void mixInto(Mixer& mixer, std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice& voice : mixer.voices) {
        const std::vector<float>& samples = mixer.samples[static_cast<std::size_t>(voice.effect)];
        const float gain = rulesOf(voice.effect).gain * mixer.volume;
        // Finished voices are erased below, which keeps position under the sample count and this
        // unsigned subtraction from wrapping.
        const std::size_t count = std::min(out.size(), samples.size() - voice.position);
        for (std::size_t i = 0; i < count; ++i) {
            out[i] += gain * samples[voice.position + i];
        }
        voice.position += count;
    }
    std::erase_if(mixer.voices, [&](const Voice& voice) {
        return voice.position >= mixer.samples[static_cast<std::size_t>(voice.effect)].size();
    });
    for (float& sample : out) {
        sample = limitSample(sample);
        mixer.loudest = std::max(mixer.loudest, std::fabs(sample));
    }
    // Advances even when no voice plays, so gaps also run out during silence.
    mixer.clock += out.size();
}

void silenceMixer(Mixer& mixer) { mixer.voices.clear(); }
