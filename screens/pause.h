// The pause overlay. While paused the play clock stands still, so the world does too and every
// scheduled moment keeps its distance to "now".
#pragma once

#include <SDL3/SDL.h>

#include "screens/game.h"
#include "drawing/button.h"
#include "drawing/draw_context.h"
#include "drawing/text.h"

struct PauseLayout {
    Button menuButton;  // in the top bar; opens the overlay
    SDL_FRect panel{};
    TextLine heading;  // PAUSED
    Button resumeButton;
    Button mainMenuButton;
    Button quitButton;
};

PauseLayout layoutPause(int windowWidth, int windowHeight);

// Stops the play clock at the tick and closes the panels.
void pauseGame(Game& game, Uint64 tick);

// Starts the play clock again at the tick; the next frame step starts there.
void resumeGame(Game& game, Uint64 tick);

void drawPauseOverlay(DrawContext& draw, const PauseLayout& layout, int windowWidth, int windowHeight);
