/*
 * Freezes play by recording when the pause began, and on resuming moves the stored moments forward
 * by its length, so that waits continue where they stopped. The layout is computed apart from the
 * drawing, which takes the finished rectangles.
 */
#include "app/pause.h"

#include "ui/text.h"

namespace {
void moveStamp(Uint64& stamp, Uint64 by) {
    // Zero means "not set"; shifting it would turn it into a real moment.
    if (stamp != 0) {
        stamp += by;
    }
}
}  // namespace

PauseLayout layoutPause(int windowWidth, int windowHeight) {
    const float w = static_cast<float>(windowWidth);
    const float cx = w * 0.5f;
    const float cy = static_cast<float>(windowHeight) * 0.5f;
    PauseLayout layout;
    layout.menuButton = Button{SDL_FRect{w - 260.0f, 12.0f, 100.0f, 44.0f}, "MENU"};
    layout.panel = SDL_FRect{cx - 175.0f, cy - 140.0f, 350.0f, 280.0f};
    // The three buttons start 52 apart and are 42 high, leaving gaps of 10.
    layout.resumeButton = Button{SDL_FRect{cx - 150.0f, cy - 75.0f, 300.0f, 42.0f}, "RESUME"};
    layout.mainMenuButton = Button{SDL_FRect{cx - 150.0f, cy - 23.0f, 300.0f, 42.0f}, "MAIN MENU"};
    layout.quitButton = Button{SDL_FRect{cx - 150.0f, cy + 29.0f, 300.0f, 42.0f}, "QUIT"};
    return layout;
}

void pauseGame(Game& game, Uint64 now) {
    game.pauseStartedAt = now;
    game.paused = true;
    game.shop.shopOpen = false;
    game.savesPanelOpen = false;
    game.shop.shopScrollDragging = false;
}

void applyResumeStep(Game& game, Uint64 now) {
    // Paused at 5000 and resumed at 8000, d is 3000: a throw due at 5400 moves to 8400, still 400
    // ms away.
    const Uint64 d = now - game.pauseStartedAt;
    game.yorl.yorlPhaseStartedAt += d;
    moveStamp(game.yorl.lastHitAt, d);
    // This moment is kept in seconds, unlike the millisecond stamps around it.
    game.yorl.yorlRestUntil += static_cast<float>(d) / 1000.0f;
    for (Helper& helper : game.helpers) {
        moveStamp(helper.nextThrowAt, d);
        moveStamp(helper.throwPoseUntil, d);
    }
    for (Tomato& tomato : game.tomatoes) {
        moveStamp(tomato.frameStartedAt, d);
        moveStamp(tomato.fadeStartedAt, d);
    }
    game.paused = false;
    game.pauseStartedAt = 0;
    // Without this, the next frame would measure its step from before the pause.
    game.lastFrameTicks = now;
}

void drawPauseOverlay(const PauseLayout& layout, int windowWidth, int windowHeight) {
    const SDL_FRect whole{0.0f, 0.0f, static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
    SDL_SetRenderDrawColor(gRenderer, 10, 12, 22, 185);
    SDL_RenderFillRect(gRenderer, &whole);
    SDL_SetRenderDrawColor(gRenderer, 255, 247, 250, 255);
    SDL_RenderFillRect(gRenderer, &layout.panel);
    SDL_SetRenderDrawColor(gRenderer, 240, 125, 155, 255);
    SDL_RenderRect(gRenderer, &layout.panel);
    drawText(layout.panel.x + 125.0f, layout.panel.y + 22.0f, "PAUSED", SDL_Color{210, 55, 85, 255});
    drawButton(layout.resumeButton, true);
    drawButton(layout.mainMenuButton, true);
    drawButton(layout.quitButton, true);
}
