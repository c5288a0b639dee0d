/*
 * Loops between title and play, presenting each play frame and resting 8 ms after it. The clock is
 * rearmed after every title visit, before play can start. Returning to the title goes through
 * leavePlayForTitle; quitting returns directly, and runPulpsling saves afterwards.
 */
#include "app/screen_flow.h"

#include "screens/play_screen.h"
#include "screens/title_screen.h"

namespace {
constexpr Uint32 kPlayRestMs = 8;
}

void runScreenFlow(Game& game, TitleVisit* rehearsed) {
    for (;;) {
        TitleWorld title = titleWorldOf(game);
        const bool start = runTitleScreen(title, rehearsed);
        rehearsed = nullptr;  // closed with its visit
        rearmPlayClock(game, SDL_GetTicks());
        if (!start) {
            return;
        }
        enterPlay(game);
        const EventSource events = sdlEventQueue();
        PlayOutcome outcome = PlayOutcome::KeepPlaying;
        while (outcome == PlayOutcome::KeepPlaying) {
            outcome = playFrame(game, SDL_GetTicks(), events);
            SDL_RenderPresent(game.draw.renderer);
            SDL_Delay(kPlayRestMs);
        }
        if (outcome == PlayOutcome::Quit) {
            return;
        }
        leavePlayForTitle(game);
    }
}
