/*
 * Throws tomatoes and moves them on. throwTomato settles the course in advance: flight time, hit
 * or miss, and the spot on Yorl where a hit sticks. updateTomatoes then takes each tomato through
 * flight, landing, animation, scoring and fade, and finally removes the hits that have faded. Its
 * steps run in that order, so a tomato can land, stick and score within one update.
 */
#include "game/tomato.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "app/console.h"
#include "game/hit_test.h"

void throwTomato(std::vector<Tomato>& tomatoes, Vec2 start, Vec2 target, Uint64 frameNow,
                 const SDL_FRect& yorlBox) {
    Tomato tomato;
    tomato.start = start;
    tomato.pos = start;
    tomato.target = target;
    tomato.frameStartedAt = frameNow;
    const float dx = target.x - start.x;
    const float dy = target.y - start.y;
    // updateTomatoes divides by this time, so a throw at its own starting point must not give 0.
    // An offset of 300 by 400 is a flight of 500 units.
    tomato.flightSeconds = std::max(std::sqrt(dx * dx + dy * dy) / kTomatoSpeed, kShortestFlightSeconds);
    // Judged against the box as it is at the throw; Yorl moving during the flight does not change
    // the outcome.
    tomato.missed = !hitYorl(target.x, target.y, yorlBox.x, yorlBox.y, yorlBox.w, yorlBox.h);
    if (!tomato.missed) {
        const Vec2 centre = boxCentre(yorlBox);
        tomato.stickOffset = Vec2{target.x - centre.x, target.y - centre.y};
    }
    tomatoes.push_back(tomato);
}

int scoringFrame(std::size_t frameCount) {
    // The count is made signed before subtracting, since an unsigned result would wrap for an
    // animation shorter than the constant. Such an animation gives 0, which lets a hit score on
    // landing.
    const long threshold = static_cast<long>(frameCount) - kScoreFramesFromEnd;
    return threshold < 0 ? 0 : static_cast<int>(threshold);
}

int updateTomatoes(std::vector<Tomato>& tomatoes, const TomatoWorld& world, int& points,
                   Uint64& lastHitAt) {
    const Vec2 centre = boxCentre(world.yorlBox);
    const int frameCount = static_cast<int>(world.splatFrames.size());
    const int threshold = scoringFrame(world.splatFrames.size());
    int scoredNow = 0;

    for (Tomato& tomato : tomatoes) {
        if (!tomato.landed && !tomato.stuck) {
            // Progress is the share of the flight done: 0.02 s of a 0.5 s flight adds 0.04.
            tomato.progress += world.dt / tomato.flightSeconds;
            if (tomato.progress >= 1.0f) {
                // Held at 1 so that a long step ends at the target instead of beyond it.
                tomato.progress = 1.0f;
                tomato.landed = true;
                tomato.stuck = !tomato.missed;
            }
            tomato.pos = Vec2{tomato.start.x + (tomato.target.x - tomato.start.x) * tomato.progress,
                              tomato.start.y + (tomato.target.y - tomato.start.y) * tomato.progress};
        }
        if (tomato.stuck) {
            // Replaces the flight position, from the landing update on, so a hit follows the box
            // wherever it has moved since the throw.
            tomato.pos = Vec2{centre.x + tomato.stickOffset.x, centre.y + tomato.stickOffset.y};
        }
        // The animation runs from the throw on, in flight too, at most one frame per update.
        if (!tomato.animDone && frameCount > 0) {
            const int current = std::clamp(tomato.frameIndex, 0, frameCount - 1);
            const Uint64 delay = static_cast<Uint64>(world.splatFrames[current].delayMs);
            if (world.frameNow - tomato.frameStartedAt >= delay) {
                // Time beyond the delay is dropped, not carried over: with 40 ms frames and an
                // update every 100 ms, the animation advances one frame per 100 ms.
                tomato.frameStartedAt = world.frameNow;
                if (tomato.frameIndex + 1 < frameCount) {
                    ++tomato.frameIndex;
                } else {
                    tomato.animDone = true;
                }
            }
        }
        // The animation may pass the threshold in flight, so being stuck is required as well; the
        // fading flag then keeps this block from running twice for a tomato.
        if (tomato.stuck && !tomato.fading && tomato.frameIndex >= threshold) {
            tomato.fading = true;
            tomato.fadeStartedAt = world.frameNow;
            lastHitAt = world.frameNow;
            if (!tomato.scored) {
                tomato.scored = true;
                // At the largest int the total stays put instead of overflowing, yet the hit still
                // counts in the returned number.
                if (points < INT_MAX) {
                    ++points;
                }
                ++scoredNow;
                sayInfo("Tomato Points: " + std::to_string(points));
            }
        }
    }

    // A hit whose fade has ended shows nothing and counts for nothing; keeping it would make
    // every later frame slower. Misses stay on the field for the whole run.
    std::erase_if(tomatoes, [&](const Tomato& tomato) {
        return tomato.fading && world.frameNow - tomato.fadeStartedAt > kFadeMs;
    });
    return scoredNow;
}
