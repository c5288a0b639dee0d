// The rules for buying and equipping the looks of base/looks.h, and how the customization
// screen and the shop label them. Both screens read this one catalogue; only their wording
// differs. A look is named by its row in the looks table.
#pragma once

#include <string>

#include "rules/progress.h"
#include "rules/skins.h"
#include "rules/purchase.h"

enum class SkinScreen { Customization, Shop };

struct SkinButtonState {
    Message label;
    bool enabled = true;
};

int skinPrice(int look);  // 0 for the free looks

SkinButtonState skinButtonState(int look, SkinScreen screen, const SkinPicturesReady& pictures,
                                const Progress& progress);

// A press on look `look` of the customization screen whose button was built enabled or not.
Purchase applyCustomizationChoice(int look, bool enabled, const SkinPicturesReady& pictures, Progress& progress);

// The line that answers a press on what the points do not reach: "Witch Yorl costs 100 TP; you
// need 40 more."
Message cannotAfford(TextId what, int price, int points);

// A press on a look's row in the shop; the row's enabled look is not consulted.
Purchase applyShopChoice(int look, const SkinPicturesReady& pictures, Progress& progress);
