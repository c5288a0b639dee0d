// How large the player wants the game drawn: NORMAL is the game's own sizes; LARGE and FIT draw
// the same layout at more pixels a unit (app/ui_scale.h says how many). The settings file keeps
// it as "ui=normal", "ui=large" or "ui=fit".
#pragma once

#include <string_view>

#include "base/texts.h"

enum class UiSize { Normal, Large, Fit };

struct UiSizeName {
    UiSize size;
    const char* word;   // in the settings file
    TextId label;       // on the UI SIZE button
};
inline constexpr UiSizeName kUiSizes[] = {{UiSize::Normal, "normal", TextId::UiSizeNormal},
                                          {UiSize::Large, "large", TextId::UiSizeLarge},
                                          {UiSize::Fit, "fit", TextId::UiSizeFit}};

// The size after `size`, wrapping from the last to the first.
UiSize nextUiSize(UiSize size);

const UiSizeName& uiSizeName(UiSize size);

// The size a settings file's word names; false for a word that names none.
bool readUiSize(std::string_view word, UiSize& size);
