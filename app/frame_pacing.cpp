#include "app/frame_pacing.h"

#include <algorithm>
#include <string>

void restAfterFrame(Uint64 frameStartedNs, Uint64 restMs) {
    // SDL spaces the frames by a rate; this one spaces them by the work just done plus the rest.
    const Uint64 workNs = SDL_GetTicksNS() - frameStartedNs;
    const double periodNs = static_cast<double>(workNs + SDL_MS_TO_NS(restMs));
    const double hz = periodNs > 0.0 ? static_cast<double>(SDL_NS_PER_SECOND) / periodNs : 0.0;
    SDL_SetHint(SDL_HINT_MAIN_CALLBACK_RATE, std::to_string(hz).c_str());
}

void keepFramePeriod(Uint64 periodNs) {
    const double hz = static_cast<double>(SDL_NS_PER_SECOND) / static_cast<double>(std::max<Uint64>(periodNs, 1));
    SDL_SetHint(SDL_HINT_MAIN_CALLBACK_RATE, std::to_string(hz).c_str());
}

void sleepUntilEvent() { SDL_SetHint(SDL_HINT_MAIN_CALLBACK_RATE, "waitevent"); }

namespace {

// A longer time between two drawn play frames is a stall or a visit elsewhere, not a pace.
constexpr Uint64 kLongestShownPeriodNs = SDL_MS_TO_NS(250);

}  // namespace

Uint64 displayPeriodNs(float refreshHz) {
    const double hz = refreshHz > 0.0f ? static_cast<double>(refreshHz) : 60.0;
    return static_cast<Uint64>(static_cast<double>(SDL_NS_PER_SECOND) / hz);
}

Uint64 drawnFramePeriodNs(Uint64 workNs, Uint64 restNs, Uint64 displayPeriod, bool vsync) {
    const Uint64 workAndRest = workNs + restNs;
    return vsync ? workAndRest : std::max(workAndRest, displayPeriod);
}

namespace {

// SDL is asked for this many frames a second where the frame waits for the next itself: far more
// than any frame makes, so that SDL finds each next frame already due and starts it at once.
constexpr const char* kAtOnceRate = "100000";

void spaceFrames(Uint64 frameStartedNs, Uint64 periodNs, bool waitHere) {
    if (!waitHere) {
        keepFramePeriod(periodNs);
        return;
    }
    const Uint64 dueNs = frameStartedNs + periodNs;
    const Uint64 nowNs = SDL_GetTicksNS();
    if (dueNs > nowNs) {
        SDL_DelayNS(dueNs - nowNs);
    }
    SDL_SetHint(SDL_HINT_MAIN_CALLBACK_RATE, kAtOnceRate);
}

}  // namespace

void pacePlayFrame(PlayPacing& pacing, Uint64 frameStartedNs, Uint64 workEndedNs, bool drawn, Uint64 restMs,
                   Uint64 displayPeriod, bool vsync, bool waitHere) {
    const Uint64 sincePreviousNs = pacing.lastFrameNs != 0 ? frameStartedNs - pacing.lastFrameNs : 0;
    pacing.lastFrameNs = frameStartedNs;
    const Uint64 workNs = workEndedNs > frameStartedNs ? workEndedNs - frameStartedNs : 0;
    // SDL spaces the next frames by the period asked for now: a frame's work stands for the next's.
    const Uint64 drawnPeriod = drawnFramePeriodNs(workNs, SDL_MS_TO_NS(restMs), displayPeriod, vsync);
    if (drawn) {
        if (sincePreviousNs > 0 && sincePreviousNs < kLongestShownPeriodNs) {
            pacing.shownPeriodNs =
                pacing.shownPeriodNs == 0 ? sincePreviousNs : (pacing.shownPeriodNs * 7 + sincePreviousNs) / 8;
        }
        spaceFrames(frameStartedNs, drawnPeriod, waitHere);
    } else if (pacing.shownPeriodNs != 0) {
        spaceFrames(frameStartedNs, pacing.shownPeriodNs, waitHere);
    } else {
        spaceFrames(frameStartedNs, drawnPeriod, waitHere);
    }
}
