// The eight looks of Yorl, the tomatoes and the helpers: prices, how the customization screen
// and the shop label them, and the rules for buying and equipping. Both screens read this one
// catalogue; only their wording differs.
#pragma once

#include <array>
#include <string>

#include "assets/sprite_set.h"
#include "game/progress.h"

// Indices in the customization screen's order.
enum SkinLookIndex {
    kClassicYorl,
    kWitchYorl,
    kSkeletonYorl,
    kClassicTomato,
    kPumpkinTomato,
    kClassicHelper,
    kDinoHelper,
    kRobotHelper,
    kSkinLookCount
};

// The shop lists the helper looks first.
constexpr std::array<int, kSkinLookCount> kShopLookOrder = {
    kClassicHelper, kDinoHelper, kRobotHelper, kClassicYorl, kWitchYorl, kSkeletonYorl, kClassicTomato, kPumpkinTomato};

enum class SkinScreen { Customization, Shop };

struct SkinButtonState {
    std::string label;
    bool enabled = true;
};

int skinPrice(int look);  // 0 for the free looks

SkinButtonState skinButtonState(int look, SkinScreen screen, const SpriteSet& sprites, int points);

// A press on look `look` of the customization screen whose button was built enabled or not.
void applyCustomizationChoice(int look, bool enabled, Progress& progress);

// A press on a look's row in the shop; the row's enabled look is not consulted.
void applyShopChoice(int look, const SpriteSet& sprites, Progress& progress);
