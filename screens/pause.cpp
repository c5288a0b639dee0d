/*
 * Pausing stops the world's play clock, and playFrame leaves out the world's step for as long as
 * it stands. The overlay's layout comes from the window size alone and serves both drawing and
 * hit-testing, so a button is pressed exactly where it is drawn.
 */
#include "screens/pause.h"

#include "drawing/text.h"

PauseLayout layoutPause(int windowWidth, int windowHeight) {
    const float w = static_cast<float>(windowWidth);
    const float cx = w * 0.5f;
    const float cy = static_cast<float>(windowHeight) * 0.5f;
    PauseLayout layout;
    layout.menuButton = Button{SDL_FRect{w - 260.0f, 12.0f, 100.0f, 44.0f}, "MENU"};
    layout.panel = SDL_FRect{cx - 175.0f, cy - 140.0f, 350.0f, 280.0f};
    layout.heading = TextLine{layout.panel.x + 125.0f, layout.panel.y + 22.0f, "PAUSED", SDL_Color{210, 55, 85, 255}};
    // The three buttons are 42 high and start 52 apart, which leaves gaps of 10; the last ends at
    // cy + 71, well inside the panel's bottom edge at cy + 140.
    layout.resumeButton = Button{SDL_FRect{cx - 150.0f, cy - 75.0f, 300.0f, 42.0f}, "RESUME"};
    layout.mainMenuButton = Button{SDL_FRect{cx - 150.0f, cy - 23.0f, 300.0f, 42.0f}, "MAIN MENU"};
    layout.quitButton = Button{SDL_FRect{cx - 150.0f, cy + 29.0f, 300.0f, 42.0f}, "QUIT"};
    return layout;
}

void pauseGame(Game& game, Uint64 tick) {
    pauseClock(game.world.clock, tick);
    closePanels(game);
}

// Touches the clock alone. In the middle of a frame, resumePlay is the one to call, as it also
// resets the frame's time and step.
void resumeGame(Game& game, Uint64 tick) { resumeClock(game.world.clock, tick); }

void drawPauseOverlay(DrawContext& draw, const PauseLayout& layout, int windowWidth, int windowHeight) {
    SDL_Renderer* const renderer = draw.renderer;
    const SDL_FRect whole{0.0f, 0.0f, static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
    // Painted back to front: the shade over the whole window, then the panel, then its outline,
    // heading and buttons.
    SDL_SetRenderDrawColor(renderer, 10, 12, 22, 185);
    SDL_RenderFillRect(renderer, &whole);
    SDL_SetRenderDrawColor(renderer, 255, 247, 250, 255);
    SDL_RenderFillRect(renderer, &layout.panel);
    SDL_SetRenderDrawColor(renderer, 240, 125, 155, 255);
    SDL_RenderRect(renderer, &layout.panel);
    drawText(draw, layout.heading.x, layout.heading.y, layout.heading.text, layout.heading.colour);
    drawButton(draw, layout.resumeButton, true);
    drawButton(draw, layout.mainMenuButton, true);
    drawButton(draw, layout.quitButton, true);
}
