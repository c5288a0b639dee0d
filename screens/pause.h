// The pause overlay. While paused the play clock stands still, so the world does too and every
// scheduled moment keeps its distance to "now".
#pragma once

#include <SDL3/SDL.h>

#include <vector>

#include "screens/game.h"
#include "screens/play_controls.h"
#include "drawing/button.h"
#include "drawing/draw_context.h"
#include "drawing/text.h"

// The overlay's panel; MENU in the top row opens it.
struct PauseLayout {
    SDL_FRect panel{};
    TextLine heading;  // PAUSED
};

PauseLayout layoutPause(int windowWidth, int windowHeight, Language language = Language::English);

// The overlay's buttons, RESUME, MAIN MENU and QUIT, top to bottom on its panel.
void addPauseButtons(std::vector<PlayControl>& controls, const PauseLayout& layout,
                     Language language = Language::English);

// Stops the play clock at the tick and closes the panels.
void pauseGame(Game& game, Uint64 tick);

// Starts the play clock again at the tick; the next frame step starts there.
void resumeGame(Game& game, Uint64 tick);

void drawPauseOverlay(DrawContext& draw, const PauseLayout& layout, std::span<const PlayControl> controls,
                      int windowWidth, int windowHeight);
