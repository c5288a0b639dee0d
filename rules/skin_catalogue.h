// The eight looks of Yorl, the tomatoes and the helpers: prices, how the customization screen
// and the shop label them, and the rules for buying and equipping. Both screens read this one
// catalogue; only their wording differs.
#pragma once

#include <string>

#include "rules/progress.h"
#include "rules/skins.h"
#include "rules/purchase.h"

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

enum class SkinScreen { Customization, Shop };

struct SkinButtonState {
    std::string label;
    bool enabled = true;
};

int skinPrice(int look);  // 0 for the free looks

SkinButtonState skinButtonState(int look, SkinScreen screen, const SkinPicturesReady& pictures,
                                const Progress& progress);

// A press on look `look` of the customization screen whose button was built enabled or not.
Purchase applyCustomizationChoice(int look, bool enabled, const SkinPicturesReady& pictures, Progress& progress);

// The line that answers a press on what the points do not reach: "Witch Yorl costs 100 TP; you
// need 40 more."
std::string cannotAfford(const std::string& what, int price, int points);

// A press on a look's row in the shop; the row's enabled look is not consulted.
Purchase applyShopChoice(int look, const SkinPicturesReady& pictures, Progress& progress);
