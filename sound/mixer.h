// Mixes the effects that are playing into one mono signal. Plain data and arithmetic, no SDL:
// the audio device calls mixInto from its own thread (under the player's lock), and tests step
// it by sample counts.
//
// Many sounds at once stay pleasant by three rules: at most kVoiceBudget play together (the
// least important gives way, see EffectRules), repeats of one kind closer than its gap are
// dropped, and the sum passes a soft limiter whose ceiling is below full scale, so the output
// never clips however many voices add up.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "sound/effect.h"

constexpr int kMixRate = 22050;  // the effects' own rate; the device converts
constexpr int kVoiceBudget = 8;
constexpr float kLimiterKnee = 0.6f;      // below this the signal passes unchanged
constexpr float kLimiterCeiling = 0.95f;  // nothing comes out louder

struct Voice {
    Effect effect = Effect::Press;
    std::size_t position = 0;     // next sample of the effect to play
    std::uint64_t startedAt = 0;  // mixer clock at the start, for "oldest first"
};

struct Mixer {
    std::array<std::vector<float>, kEffectCount> samples;  // each effect at kMixRate, -1..1
    std::vector<Voice> voices;
    std::array<std::optional<std::uint64_t>, kEffectCount> lastStartAt{};  // mixer clock
    std::uint64_t clock = 0;                                               // samples mixed so far
    float volume = 1.0f;                                                   // 0 to 1, applied before the limiter
    int mostVoices = 0;    // the most that ever played together: a measure, not a rule
    float loudest = 0.0f;  // the loudest sample ever put out: the same
};

// Starts `effect` now, unless its gap or the voice budget drops it; true when it starts.
bool startEffect(Mixer& mixer, Effect effect);

// Fills `out` with the next samples of every voice, limited, and drops voices that ended.
void mixInto(Mixer& mixer, std::span<float> out);

// Ends every voice at once (sound turned off).
void silenceMixer(Mixer& mixer);

inline bool mixerSilent(const Mixer& mixer) { return mixer.voices.empty(); }

// The limiter alone: identity up to the knee, then bending smoothly toward the ceiling.
float limitSample(float x);
