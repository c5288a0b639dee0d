// The audio device as the sound player keeps it, through SDL's dummy audio driver: a device
// SDL reports removed is opened again, and tried again each second while it does not open; a
// machine with no audio at all stays silent for good. The device is opened and closed on a
// thread of its own: the test waits for that thread's answer, not for a time.
#include <gtest/gtest.h>

#include "sound/sound_player.h"

namespace {

// Tends the player at `now` until it has no opening or closing under way (the thread answered).
void tendUntilSettled(SoundPlayer& player, Uint64 now, bool keepOpen) {
    const Uint64 deadline = SDL_GetTicks() + 10000;
    do {
        tendSound(player, now, keepOpen);
        SDL_Delay(1);
    } while ((player.opening || player.closing) && SDL_GetTicks() < deadline);
    tendSound(player, now, keepOpen);
}

class SoundDevice : public testing::Test {
protected:
    void SetUp() override { SDL_SetHint(SDL_HINT_AUDIO_DRIVER, "dummy"); }
    void TearDown() override { SDL_ResetHint(SDL_HINT_AUDIO_DRIVER); }
};

}  // namespace

TEST_F(SoundDevice, ALostDeviceIsOpenedAgainAndTriedAgainUntilItOpens) {
    SoundPlayer player;
    startSound(player);
    tendUntilSettled(player, 1000, true);
    ASSERT_NE(player.stream, nullptr) << "opened on the dummy driver";

    playbackDeviceRemoved(player);
    SDL_SetHint(SDL_HINT_AUDIO_DRIVER, "no-such-driver");  // the sound server not back yet
    tendUntilSettled(player, 1016, true);                  // closed, then tried at once: it fails
    EXPECT_EQ(player.stream, nullptr);
    EXPECT_FALSE(player.unavailable) << "a lost device is tried again";

    SDL_SetHint(SDL_HINT_AUDIO_DRIVER, "dummy");  // back
    tendUntilSettled(player, 1500, true);
    EXPECT_EQ(player.stream, nullptr) << "not before its second";
    tendUntilSettled(player, 1016 + kDeviceRetryMs, true);
    EXPECT_NE(player.stream, nullptr) << "opened again";
    EXPECT_FALSE(player.lost);
}

TEST_F(SoundDevice, NoAudioAtAllIsSilenceForGood) {
    SDL_SetHint(SDL_HINT_AUDIO_DRIVER, "no-such-driver");
    SoundPlayer player;
    startSound(player);
    tendUntilSettled(player, 1000, true);
    EXPECT_EQ(player.stream, nullptr);
    EXPECT_TRUE(player.unavailable);
    SDL_SetHint(SDL_HINT_AUDIO_DRIVER, "dummy");
    tendUntilSettled(player, 1000 + 10 * kDeviceRetryMs, true);
    EXPECT_EQ(player.stream, nullptr) << "never tried again";
}
