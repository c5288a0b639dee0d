/*
 * Places and draws the overlay of a paused game, and stops and restarts the play clock. The
 * buttons are placed from the laid-out panel and join the frame's control list, from which the
 * drawing picks them out again.
 */
#include "screens/pause.h"

#include "drawing/palette.h"
#include "drawing/text.h"

PauseLayout layoutPause(int windowWidth, int windowHeight, Language language) {
    const float cx = static_cast<float>(windowWidth) * 0.5f;
    const float cy = static_cast<float>(windowHeight) * 0.5f;
    PauseLayout layout;
    // Centred: in a window of 800 by 600 it spans 225 to 575 across and 160 to 440 down.
    layout.panel = SDL_FRect{cx - 175.0f, cy - 140.0f, 350.0f, 280.0f};
    layout.heading = TextLine{layout.panel.x + 125.0f, layout.panel.y + 22.0f, words(TextId::Paused, language), kHeading};
    return layout;
}

void addPauseButtons(std::vector<PlayControl>& controls, const PauseLayout& layout, Language language) {
    const struct {
        PlayTarget target;
        TextId label;
    } buttons[] = {{PlayTarget::Resume, TextId::Resume},
                   {PlayTarget::MainMenu, TextId::MainMenu},
                   {PlayTarget::Quit, TextId::Quit}};
    // The tops fall 65, 117 and 169 below the panel's, and the last button ends at 211 of its 280.
    float y = layout.panel.y + 65.0f;
    for (const auto& button : buttons) {
        controls.push_back(
            {{button.target}, Button{SDL_FRect{layout.panel.x + 25.0f, y, 300.0f, 42.0f}, words(button.label, language)}});
        y += 52.0f;
    }
}

void pauseGame(Game& game, Uint64 tick) {
    pauseClock(game.world.clock, tick);
    closePanels(game);
}

void resumeGame(Game& game, Uint64 tick) { resumeClock(game.world.clock, tick); }

void drawPauseOverlay(DrawContext& draw, const PauseLayout& layout, std::span<const PlayControl> controls,
                      int windowWidth, int windowHeight) {
    SDL_Renderer* const renderer = draw.renderer;
    const SDL_FRect whole{0.0f, 0.0f, static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
    // The shade covers the whole window, so it must come before the panel.
    setDrawColour(renderer, kPauseShade);
    SDL_RenderFillRect(renderer, &whole);
    setDrawColour(renderer, kPanelFill);
    SDL_RenderFillRect(renderer, &layout.panel);
    setDrawColour(renderer, kFrameLine);
    SDL_RenderRect(renderer, &layout.panel);
    drawText(draw, layout.heading.x, layout.heading.y, layout.heading.text, layout.heading.colour);
    // The sound flag matters to the speaker alone, which stands in the top row.
    drawControls(draw, controls, PlayPart::Pause, true);
}
