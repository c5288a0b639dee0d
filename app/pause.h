// The pause overlay and the resume step. While paused the world stands still; leaving the
// pause moves every stored moment forward by the time spent paused, so scheduled events keep
// their relative timing.
#pragma once

#include <SDL3/SDL.h>

#include "app/game.h"
#include "ui/button.h"

struct PauseLayout {
    Button menuButton;  // in the top bar; opens the overlay
    SDL_FRect panel{};
    Button resumeButton;
    Button mainMenuButton;
    Button quitButton;
};

PauseLayout layoutPause(int windowWidth, int windowHeight);

void pauseGame(Game& game, Uint64 now);

// Every stored moment of the world moves forward by now − pauseStartedAt; stamps that are 0
// ("not set") stay 0. A new stored moment must be added here.
void applyResumeStep(Game& game, Uint64 now);

void drawPauseOverlay(const PauseLayout& layout, int windowWidth, int windowHeight);
