// Tests always run headless, whatever the environment says: the dummy video driver gives a
// software renderer whose pixels the tests read back.
#include <SDL3/SDL.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    SDL_setenv_unsafe("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv_unsafe("SDL_RENDER_DRIVER", "software", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
