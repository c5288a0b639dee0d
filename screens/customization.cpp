/*
 * Lays out a two-column grid of look buttons and two text lines, all placed from the window's
 * size. buildSkinGrid takes the positions from startSkinGrid, then appends a button per look in
 * look order, so a button's index is its look. customizationLines later reads the text's heights
 * back from that grid.
 */
#include "screens/customization.h"

#include <algorithm>

#include "drawing/palette.h"
#include "drawing/skin_pictures.h"
#include "rules/skin_catalogue.h"
#include "drawing/text.h"

SkinGrid startSkinGrid(float windowWidth, float windowHeight) {
    SkinGrid grid;
    grid.windowWidth = windowWidth;
    grid.windowHeight = windowHeight;
    grid.headingY = windowHeight * 0.25f;
    grid.pointsY = windowHeight * 0.32f;
    grid.top = windowHeight * 0.385f;
    // The 48 covers the gap of 12 and a margin of 18 on each side. A window 480 wide gives (480 -
    // 48) / 2 = 216; one 800 wide gives 376, cut to 270.
    grid.colW = std::clamp((windowWidth - 48.0f) * 0.5f, 120.0f, 270.0f);
    grid.left = windowWidth * 0.5f - (2.0f * grid.colW + 12.0f) * 0.5f;
    return grid;
}

void addSkinButton(SkinGrid& grid, const std::string& label, bool enabled) {
    // The count before the push is the new button's index: index 5 lands in column 1, row 2, which
    // is 88 below `top`.
    const size_t n = grid.skinButtons.size();
    const float column = static_cast<float>(n % 2);
    const float row = static_cast<float>(n / 2);
    grid.skinButtons.push_back(
        Button{SDL_FRect{grid.left + column * (grid.colW + 12.0f), grid.top + row * 44.0f, grid.colW, 38.0f}, label});
    grid.skinButtonEnabled.push_back(enabled);
}

SkinGrid buildSkinGrid(float windowWidth, float windowHeight, const SpriteSet& sprites, const Progress& progress,
                       Language language) {
    SkinGrid grid = startSkinGrid(windowWidth, windowHeight);
    for (int look = 0; look < kLookCount; ++look) {
        const SkinButtonState state =
            skinButtonState(look, SkinScreen::Customization, skinPicturesReady(sprites), progress);
        addSkinButton(grid, words(state.label, language), state.enabled);
    }
    return grid;
}

std::vector<TextLine> customizationLines(const DrawContext& draw, const SkinGrid& grid, int points) {
    const float w = grid.windowWidth;
    const std::vector<TextField> fields{{"points", std::to_string(points)}};
    const std::string heading = textFor(draw, TextId::Customization);
    const std::string pointsLine = textFor(draw, TextId::TomatoPointsLine, fields);
    // Filled with the same points as the shown line, so the English width used for centring counts
    // the same digits.
    const std::string englishPoints = fillPattern(textPattern(Language::English, TextId::TomatoPointsLine), fields,
                                                  Language::English);
    return {{centredLikeEnglish(draw, w * 0.5f - 85.0f, words(TextId::Customization, Language::English), heading),
             grid.headingY, heading, kTitleLetters},
            {centredLikeEnglish(draw, w * 0.5f - 105.0f, englishPoints, pointsLine), grid.pointsY, pointsLine,
             kTitleViewText}};
}
