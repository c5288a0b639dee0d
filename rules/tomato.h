// Thrown tomatoes: one record per throw, from the player or a helper. A tomato aimed at
// Yorl's figure sticks to him, bursts and scores a point; one aimed elsewhere stays where it
// landed for the rest of the run.
#pragma once

#include <SDL3/SDL_rect.h>
#include <SDL3/SDL_stdinc.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "base/geometry.h"

enum class TomatoPhase {
    Flying,  // on its way; whether it hits was judged at the throw
    Missed,  // lying on the field where it landed, for good
    Stuck,   // riding on Yorl, waiting for its animation to ripen
    Fading,  // scored; fading out, then dropped
};

struct Tomato {
    Vec2 start;
    Vec2 target;
    Vec2 pos;  // centre, where it is drawn
    float progress = 0.0f;
    float flightSeconds = 0.0f;
    Vec2 stickOffset;           // a hit's target minus the centre of Yorl's box at the throw
    Uint64 frameStartedAt = 0;  // play time at which the current animation frame began
    Uint64 fadeStartedAt = 0;   // play time at which it scored; 0 until then
    int frameIndex = 0;         // one past the last frame once the animation has ended
    TomatoPhase phase = TomatoPhase::Flying;
    bool missed = false;  // the throw's judgement: it will not (or did not) hit Yorl
};

constexpr float kTomatoSpeed = 900.0f;  // pixels per second
constexpr float kShortestFlightSeconds = 0.12f;
constexpr Uint64 kFadeMs = 1000;
constexpr int kScoreFramesFromEnd = 14;

// Appends one tomato and judges, once and for good, whether it hits Yorl where he stands now.
void throwTomato(std::vector<Tomato>& tomatoes, Vec2 start, Vec2 target, Uint64 frameNow, const SDL_FRect& yorlBox);

struct TomatoWorld {
    Uint64 frameNow = 0;
    float dt = 0.0f;
    SDL_FRect yorlBox{};
    std::span<const int> frameDelaysMs;  // the burst animation's delays, one per frame
};

// Advances every tomato by one frame: flight, riding on Yorl, the animation clock and scoring.
// Each scoring tomato adds a point (held at the largest int rather than wrapping) and restarts
// Yorl's eating clock. Hits whose fade has ended are dropped. Returns the
// number of points scored in this frame; the caller saves once when it is not zero.
int updateTomatoes(std::vector<Tomato>& tomatoes, const TomatoWorld& world, int& points, Uint64& lastHitAt);

// The lines a frame's points are announced with, one per point, from the points before it:
// "Tomato Points: 6", "Tomato Points: 7". Held at the largest int, as the points are.
std::vector<std::string> pointLines(int pointsBefore, int pointsScored);

// Misses that have landed and finished their animation never change again: they leave the
// list, and only their centres are kept, in the order they are drawn in. A miss settles only
// after every miss before it in the list has, so that order holds even when a near miss thrown
// later lands first.
void settleMisses(std::vector<Tomato>& tomatoes, std::size_t frameCount, std::vector<Vec2>& settled);

// The animation frame at which a stuck tomato scores.
int scoringFrame(std::size_t frameCount);

inline bool tomatoLanded(const Tomato& tomato) { return tomato.phase != TomatoPhase::Flying; }
inline bool tomatoAnimationEnded(const Tomato& tomato, std::size_t frameCount) {
    return tomato.frameIndex >= static_cast<int>(frameCount);
}
