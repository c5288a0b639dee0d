// The mixer's rules for many sounds at once, stepped by sample counts with made-up effects, and
// the late game's sound: a hundred kids at full speed, stepped frame by frame, heard through the
// real effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "rules/world.h"
#include "screens/world_sounds.h"
#include "sound/effect_samples.h"
#include "sound/mixer.h"

namespace {

// Every effect a constant level for `length` samples: sums are easy to predict.
Mixer flatMixer(std::size_t length, float level = 0.1f) {
    Mixer mixer;
    for (auto& samples : mixer.samples) {
        samples.assign(length, level);
    }
    return mixer;
}

// Time passes for the mixer only by the samples mixed, so this mixes into a buffer that is thrown
// away.
void advance(Mixer& mixer, std::size_t samples) {
    std::vector<float> out(samples);
    mixInto(mixer, out);
}

// Multiplies in 64 bits before dividing, so a part of a sample is rounded down just once, at the
// end.
std::uint64_t msToSamples(unsigned ms) { return static_cast<std::uint64_t>(ms) * kMixRate / 1000; }

}  // namespace

TEST(Mixer, RepeatsCloserThanTheirGapAreDropped) {
    for (const Effect effect : {Effect::HelperThrow, Effect::Stick, Effect::Ground, Effect::Munch}) {
        Mixer mixer = flatMixer(100000);
        // With a gap of N samples the tries fall at 0, 0, N - 1 and N. The last one succeeds only
        // if the refused tries do not start the gap over.
        const std::uint64_t gap = msToSamples(rulesOf(effect).gapMs);
        // With a gap of 0 the `gap - 1` below would wrap around; with 1 it would test the same
        // moment twice.
        ASSERT_GT(gap, 1u);
        EXPECT_TRUE(startEffect(mixer, effect));
        EXPECT_FALSE(startEffect(mixer, effect)) << "at once again";
        advance(mixer, gap - 1);
        EXPECT_FALSE(startEffect(mixer, effect)) << "just inside the gap";
        advance(mixer, 1);
        EXPECT_TRUE(startEffect(mixer, effect)) << "once the gap has passed";
    }
}

TEST(Mixer, ThePlayersThrowIsNeverThinned) {
    Mixer mixer = flatMixer(100000);
    // No samples are mixed between the three starts, so they all fall at the same moment.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(startEffect(mixer, Effect::PlayerThrow));
    }
}

TEST(Mixer, AFullBudgetGivesWayByPriority) {
    Mixer mixer = flatMixer(100000);
    // Fill every voice with munches, spaced past their gap.
    for (int i = 0; i < kVoiceBudget; ++i) {
        ASSERT_TRUE(startEffect(mixer, Effect::Munch));
        advance(mixer, msToSamples(rulesOf(Effect::Munch).gapMs));
    }
    // Holds only while the first munch still plays: the 100000 samples must outlast the whole
    // filling.
    ASSERT_EQ(static_cast<int>(mixer.voices.size()), kVoiceBudget);
    EXPECT_FALSE(startEffect(mixer, Effect::HelperThrow)) << "a kid's throw gives way to what plays";
    EXPECT_FALSE(startEffect(mixer, Effect::Stick));
    // The loop above ended with a full gap, so it is the full budget that refuses this munch, not
    // its gap.
    EXPECT_FALSE(startEffect(mixer, Effect::Munch)) << "a munch does not cut off an equal";
    // The munches started a gap apart, so this start time belongs to one voice alone and its
    // absence shows which one went.
    const std::uint64_t oldest = mixer.voices.front().startedAt;
    EXPECT_TRUE(startEffect(mixer, Effect::PlayerThrow)) << "the player's throw is always heard";
    EXPECT_EQ(static_cast<int>(mixer.voices.size()), kVoiceBudget);
    EXPECT_EQ(
        std::count_if(mixer.voices.begin(), mixer.voices.end(), [&](const Voice& v) { return v.startedAt == oldest; }),
        0)
        << "in place of the oldest voice";
}

TEST(Mixer, MixesVoicesAtTheirGainAndVolumeAndDropsThemWhenDone) {
    Mixer mixer = flatMixer(10, 0.2f);
    mixer.volume = 0.5f;
    startEffect(mixer, Effect::Press);
    startEffect(mixer, Effect::PlayerThrow);
    std::vector<float> out(16);
    mixInto(mixer, out);
    // Comes to 0.1 times the two gains added, with no limiter in the sum.
    const float expected = 0.5f * 0.2f * (rulesOf(Effect::Press).gain + rulesOf(Effect::PlayerThrow).gain);
    EXPECT_FLOAT_EQ(out[0], expected);
    EXPECT_FLOAT_EQ(out[9], expected);
    EXPECT_EQ(out[10], 0.0f) << "silence after the effects end, exactly";
    EXPECT_TRUE(mixerSilent(mixer));
}

TEST(Mixer, TheLimiterPassesQuietSoundsAndNeverReachesFullScale) {
    for (const float x : {0.0f, 0.1f, -0.3f, kLimiterKnee}) {
        EXPECT_EQ(limitSample(x), x);
    }
    // Starting from the knee makes the first step also check that the curve does not dip where it
    // begins to bend.
    float previous = kLimiterKnee;
    for (float x = kLimiterKnee + 0.05f; x < 20.0f; x += 0.05f) {
        const float y = limitSample(x);
        EXPECT_GE(y, previous) << "louder in, not quieter out";
        EXPECT_LE(y, kLimiterCeiling);
        EXPECT_EQ(limitSample(-x), -y);
        previous = y;
    }
}

TEST(Mixer, SilenceEndsEveryVoice) {
    Mixer mixer = flatMixer(1000);
    startEffect(mixer, Effect::NewSave);
    silenceMixer(mixer);
    // Filled with ones, so the zeros below show that the mixer overwrites the buffer even with no
    // voice left.
    std::vector<float> out(8, 1.0f);
    mixInto(mixer, out);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
}

// A hundred kids at full speed for thirty seconds of 16 ms frames, every step's sounds handed
// to a mixer holding the real effects, the mixer run for each frame's share of samples.
TEST(LateGameSound, StaysWithinTheVoiceBudgetAndNeverClips) {
    Mixer mixer;
    std::vector<Message> problems;
    loadEffectSamples(mixer, problems);
    // The message is built only on failure, so `front()` is not called on an empty list.
    ASSERT_TRUE(problems.empty()) << words(problems.front(), Language::English);

    World world;
    // A fixed seed gives the same run, and so the same counts, each time.
    world.rng.seed(3);
    world.progress.helperCount = 100;
    world.progress.speedUpgrades = 100;
    scheduleHelpers(world.helpers, 100, 0);
    const std::vector<int> frameDelaysMs(119, 60);
    int munches = 0;
    int points = 0;
    std::vector<float> out;
    std::size_t mixed = 0;
    const Uint64 lastFrame = 30000;
    // 30000 / 16 is 1875 frames exactly, the last one at 30000.
    for (Uint64 now = 16; now <= lastFrame; now += 16) {
        world.dt = advanceClock(world.clock, now);
        world.frameNow = playTimeAt(world.clock, now);
        PlayField field = layoutPlayField(960, 540, world.yorl.x);
        const WorldStep step = stepWorld(world, field, frameDelaysMs);
        points += step.pointsScored;
        for (const Effect effect : worldSounds(step)) {
            // `startEffect` stands first so that it runs for every effect; behind the munch test,
            // only munches would play.
            munches += startEffect(mixer, effect) && effect == Effect::Munch ? 1 : 0;
        }
        // Counted from the start, not per frame, so rounding does not add up. At 44100 a second,
        // for instance, 16 ms is 705.6 samples: `due` runs 705, 1411, 2116 and the frames mix 705,
        // 706, 705.
        const std::size_t due = static_cast<std::size_t>(now * kMixRate / 1000);
        out.resize(due - mixed);
        mixInto(mixer, out);
        mixed = due;
    }
    EXPECT_GT(points, 2500) << "the late game: well over a hundred points a second";
    EXPECT_LE(mixer.mostVoices, kVoiceBudget);
    EXPECT_GT(mixer.loudest, 0.2f) << "it is heard";
    EXPECT_LT(mixer.loudest, 1.0f) << "and never clips";
    const double seconds = static_cast<double>(lastFrame) / 1000.0;
    // The one added is the first munch, which waits for no gap: a gap of 50 ms would allow 30000 /
    // 50 + 1 = 601.
    EXPECT_LE(munches, static_cast<int>(seconds * 1000.0 / rulesOf(Effect::Munch).gapMs) + 1)
        << "one munch per gap, not one per point";
    std::printf("late game: %d points, %d munches heard, at most %d voices, loudest sample %.3f\n", points, munches,
                mixer.mostVoices, static_cast<double>(mixer.loudest));
}
