// The customization view of the title screen: buy and equip looks from outside the game, as a
// grid of eight buttons in two centred columns. Every change is saved at once.
#pragma once

#include <string>
#include <vector>

#include "assets/sprite_set.h"
#include "rules/progress.h"
#include "drawing/button.h"
#include "drawing/draw_context.h"
#include "drawing/text.h"

struct SkinGrid {
    float windowWidth = 0.0f;
    float windowHeight = 0.0f;
    float headingY = 0.0f;  // "CUSTOMIZATION", under the title
    float pointsY = 0.0f;   // the points line under it
    float top = 0.0f;       // the first row of buttons
    float colW = 0.0f;
    float left = 0.0f;
    std::vector<Button> skinButtons;
    std::vector<bool> skinButtonEnabled;
};

// Column width, left edge and rows for the window; the grid stays empty until buttons are added.
SkinGrid startSkinGrid(float windowWidth, float windowHeight);

// Appends the next button, filling two columns row by row.
void addSkinButton(SkinGrid& grid, const std::string& label, bool enabled);

// The eight buttons with this frame's labels and enable flags.
SkinGrid buildSkinGrid(float windowWidth, float windowHeight, const SpriteSet& sprites, const Progress& progress,
                       Language language = Language::English);

// The view's heading and the player's points under it; the looks are the title's buttons.
std::vector<TextLine> customizationLines(const DrawContext& draw, const SkinGrid& grid, int points);
