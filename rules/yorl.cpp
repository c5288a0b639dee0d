#include "rules/yorl.h"

#include <algorithm>
#include <cmath>

void updateYorl(YorlState& yorl, Uint64 frameNow, float dt, float windowWidth, float yorlWidth, std::mt19937& rng) {
    const float nowSeconds = static_cast<float>(frameNow) / 1000.0f;
    if (nowSeconds >= yorl.restUntil) {
        if (frameNow > yorl.phaseStartedAt + kYorlPhaseMs) {
            if (std::uniform_int_distribution<int>(0, 4)(rng) != 0) {
                yorl.dir = std::uniform_int_distribution<int>(0, 1)(rng) == 1 ? 1.0f : -1.0f;
            } else {
                // The float distribution can round up to its upper bound; keep the rest below 3 s.
                const float rest =
                    std::min(std::uniform_real_distribution<float>(1.0f, 3.0f)(rng), std::nextafter(3.0f, 0.0f));
                yorl.restUntil = nowSeconds + rest;
            }
            yorl.phaseStartedAt = frameNow;
        }
        // Also in the frame that decided to rest: the rest starts with the next frame.
        yorl.x += kYorlSpeed * yorl.dir * dt;
    }
    // A fifth of the box may leave the window on either side; the figure itself stays inside.
    const float leftWall = -0.2f * yorlWidth;
    if (yorl.x < leftWall) {
        yorl.x = leftWall;
        yorl.dir = 1.0f;
    }
    const float rightWall = windowWidth - 0.8f * yorlWidth;
    if (yorl.x > rightWall) {
        yorl.x = rightWall;
        yorl.dir = -1.0f;
    }
}

bool yorlIsEating(const YorlState& yorl, Uint64 frameNow) {
    return yorl.lastHitAt != 0 && frameNow >= yorl.lastHitAt && frameNow - yorl.lastHitAt < kEatingMs;
}
