// The options view of the title, reached from the customization view: the player's choices of
// how the game plays and looks, one button each in a column, each press stepping its choice on
// and keeping it in the settings file. A choice is one row of kOptionRows.
#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "drawing/button.h"
#include "drawing/text.h"
#include "rules/settings_format.h"

// One choice: its button's label as the settings stand, and the step a press takes.
struct OptionRow {
    std::string (*label)(const Settings& settings);
    void (*next)(Settings& settings);
};

std::string uiSizeLabel(const Settings& settings);  // "UI SIZE: NORMAL"
void nextUiSizeChoice(Settings& settings);

// The view's choices, top to bottom. The column has room for four at the least window size.
inline constexpr OptionRow kOptionRows[] = {
    {uiSizeLabel, nextUiSizeChoice},
};
inline constexpr std::size_t kOptionRowsRoom = 4;

// The choices' buttons, in kOptionRows' order, for a window of `windowWidth` by `windowHeight`
// layout units, above the view's BACK.
std::vector<Button> optionButtons(float windowWidth, float windowHeight, const Settings& settings);

// The view's heading.
std::vector<TextLine> optionsLines(float windowWidth, float windowHeight);
