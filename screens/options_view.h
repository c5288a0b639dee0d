// The options view of the title, reached from the customization view: the player's choices of
// how the game plays and looks, one button each in a column, each press stepping its choice on
// and keeping it in the settings file. A choice is one row of kOptionRows.
#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "drawing/button.h"
#include "drawing/draw_context.h"
#include "drawing/text.h"
#include "rules/settings_format.h"

// One choice: its button's label as the settings stand, and the step a press takes.
struct OptionRow {
    std::string (*label)(const DrawContext& draw, const Settings& settings);
    void (*next)(Settings& settings);
};

std::string uiSizeLabel(const DrawContext& draw, const Settings& settings);  // "UI SIZE: NORMAL"
void nextUiSizeChoice(Settings& settings);
std::string awayEarningsLabel(const DrawContext& draw, const Settings& settings);  // "AWAY EARNINGS: OFF"
void toggleAwayEarnings(Settings& settings);
std::string holdToThrowLabel(const DrawContext& draw, const Settings& settings);  // "HOLD TO THROW: OFF"
void nextHoldToThrowChoice(Settings& settings);
// "LANGUAGE: DEUTSCH", each language named in itself; "LANGUAGE: AUTO" follows the system's.
std::string languageLabel(const DrawContext& draw, const Settings& settings);
void nextLanguage(Settings& settings);

// The view's choices, top to bottom. The column has room for four at the least window size.
inline constexpr OptionRow kOptionRows[] = {
    {uiSizeLabel, nextUiSizeChoice},
    {holdToThrowLabel, nextHoldToThrowChoice},
    {awayEarningsLabel, toggleAwayEarnings},
    {languageLabel, nextLanguage},
};
inline constexpr std::size_t kOptionRowsRoom = 4;

// The choices' buttons, in kOptionRows' order, for a window of `windowWidth` by `windowHeight`
// layout units, above the view's BACK.
std::vector<Button> optionButtons(const DrawContext& draw, float windowWidth, float windowHeight,
                                  const Settings& settings);

// The view's heading.
std::vector<TextLine> optionsLines(const DrawContext& draw, float windowWidth, float windowHeight);
