/*
 * Moves each thrown tomato from its throw to its end. Hit or miss is settled at the throw; the
 * update then flies it, pins a hit to Yorl's moving box, runs the burst animation and scores once
 * that is far enough along. Hits leave the list after their fade, while misses leave through
 * settleMisses, which keeps only their positions.
 */
#include "rules/tomato.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "rules/hit_test.h"
#include "rules/play_field.h"

void throwTomato(std::vector<Tomato>& tomatoes, Vec2 start, Vec2 target, Uint64 frameNow, const SDL_FRect& yorlBox) {
    Tomato tomato;
    tomato.start = start;
    tomato.pos = start;
    tomato.target = target;
    tomato.frameStartedAt = frameNow;
    const float dx = target.x - start.x;
    const float dy = target.y - start.y;
    // A throw over 450 pixels takes 0.5 s; one over 90 would take 0.1 s and is raised to 0.12. The
    // minimum also keeps fly from dividing by zero when start and target coincide.
    tomato.flightSeconds = std::max(std::sqrt(dx * dx + dy * dy) / kTomatoSpeed, kShortestFlightSeconds);
    tomato.missed = !hitYorl(target.x, target.y, yorlBox.x, yorlBox.y, yorlBox.w, yorlBox.h);
    if (!tomato.missed) {
        const Vec2 centre = boxCentre(yorlBox);
        // Kept relative to the box's centre, so the tomato can follow Yorl after he has walked on.
        tomato.stickOffset = Vec2{target.x - centre.x, target.y - centre.y};
    }
    tomatoes.push_back(tomato);
}

int scoringFrame(std::size_t frameCount) {
    // The count is made signed before subtracting, as an unsigned result would wrap: 20 frames
    // give 6, while 10 give -4, which becomes 0.
    const long threshold = static_cast<long>(frameCount) - kScoreFramesFromEnd;
    return threshold < 0 ? 0 : static_cast<int>(threshold);
}

namespace {

void fly(Tomato& tomato, float dt) {
    tomato.progress += dt / tomato.flightSeconds;
    if (tomato.progress >= 1.0f) {
        // Clamping makes the last position the target itself, however long the final frame was.
        tomato.progress = 1.0f;
        tomato.phase = tomato.missed ? TomatoPhase::Missed : TomatoPhase::Stuck;
    }
    tomato.pos = Vec2{tomato.start.x + (tomato.target.x - tomato.start.x) * tomato.progress,
                      tomato.start.y + (tomato.target.y - tomato.start.y) * tomato.progress};
}

// The animation runs from the throw on, in flight too, at most one frame per update.
void animate(Tomato& tomato, const TomatoWorld& world) {
    const int frameCount = static_cast<int>(world.frameDelaysMs.size());
    if (tomato.frameIndex >= frameCount) {
        return;
    }
    const Uint64 delay = static_cast<Uint64>(world.frameDelaysMs[static_cast<std::size_t>(tomato.frameIndex)]);
    if (world.frameNow - tomato.frameStartedAt >= delay) {
        // The next frame is timed from now, not from when it was due: a 30 ms delay with updates
        // every 16 ms lasts 32 ms.
        tomato.frameStartedAt = world.frameNow;
        ++tomato.frameIndex;
    }
}

}  // namespace

int updateTomatoes(std::vector<Tomato>& tomatoes, const TomatoWorld& world, int& points, Uint64& lastHitAt) {
    const Vec2 centre = boxCentre(world.yorlBox);
    const int threshold = scoringFrame(world.frameDelaysMs.size());
    int scoredNow = 0;

    for (Tomato& tomato : tomatoes) {
        if (tomato.phase == TomatoPhase::Flying) {
            fly(tomato, world.dt);
        }
        // Not an else branch: a tomato that landed just above is moved to Yorl's present place in
        // the same update.
        if (tomato.phase == TomatoPhase::Stuck || tomato.phase == TomatoPhase::Fading) {
            tomato.pos = Vec2{centre.x + tomato.stickOffset.x, centre.y + tomato.stickOffset.y};
        }
        animate(tomato, world);
        // The animation may have passed the threshold in flight, in which case the hit scores as
        // it lands. Changing the phase keeps it from scoring twice.
        if (tomato.phase == TomatoPhase::Stuck && tomato.frameIndex >= threshold) {
            tomato.phase = TomatoPhase::Fading;
            tomato.fadeStartedAt = world.frameNow;
            lastHitAt = world.frameNow;
            if (points < INT_MAX) {
                ++points;
            }
            // Counts the hit even when the points are already held at INT_MAX.
            ++scoredNow;
        }
    }

    // A hit whose fade has ended shows nothing and counts for nothing; keeping it would make
    // every later frame slower. Misses stay on the field for the whole run.
    std::erase_if(tomatoes, [&](const Tomato& tomato) {
        return tomato.phase == TomatoPhase::Fading && world.frameNow - tomato.fadeStartedAt > kFadeMs;
    });
    return scoredNow;
}

void settleMisses(std::vector<Tomato>& tomatoes, std::size_t frameCount, std::vector<Vec2>& settled) {
    bool earlierMissWaits = false;  // misses settle in the order they are drawn in, or not yet
    std::erase_if(tomatoes, [&](const Tomato& tomato) {
        // Hits are passed over and do not hold up the misses behind them.
        if (!tomato.missed || earlierMissWaits) {
            return false;
        }
        if (tomato.phase != TomatoPhase::Missed || !tomatoAnimationEnded(tomato, frameCount)) {
            earlierMissWaits = true;
            return false;
        }
        settled.push_back(tomato.pos);
        return true;
    });
}

std::vector<std::string> pointLines(int pointsBefore, int pointsScored) {
    std::vector<std::string> lines;
    for (int point = 1; point <= pointsScored; ++point) {
        // Compared before adding, so the sum cannot overflow: from INT_MAX - 1, the first point
        // reaches INT_MAX and the second stays there.
        const int total = pointsBefore > INT_MAX - point ? INT_MAX : pointsBefore + point;
        lines.push_back("Tomato Points: " + std::to_string(total));
    }
    return lines;
}
