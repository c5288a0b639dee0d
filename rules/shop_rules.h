// The shop's rows as one table: a kid, more kids, a speed upgrade and every look.
// The same table labels a row, says whether it is enabled and buys it, so the wording, the
// price and the rule cannot drift apart.
#pragma once

#include <SDL3/SDL_stdinc.h>

#include <array>
#include <string>
#include <vector>

#include "rules/helpers.h"
#include "rules/progress.h"
#include "rules/skins.h"
#include "rules/purchase.h"

constexpr int kShopUpgradeRowCount = 3;  // a kid, more kids, a speed upgrade
constexpr int kShopRowCount = kShopUpgradeRowCount + kLookCount;
constexpr int kHireFirstHelperPrice = 25;

int moreHelpersPrice(int helperCount);   // the next kid after the first: 25 per kid you will have
int speedUpPrice(int speedUpgrades);  // 40, then 30 more per upgrade bought

struct ShopRow {
    Message label;
    bool enabled = false;
};

// Every row's label and enable flag for the progress as it stands now.
std::array<ShopRow, kShopRowCount> shopRows(const Progress& progress, const SkinPicturesReady& pictures);

// What a press on a row buys; each row checks its own rule. A new kid joins `helpers` and
// throws first one second after `frameNow`.
struct ShopPurchase {
    Progress& progress;
    std::vector<Helper>& helpers;
    Uint64 frameNow;
    SkinPicturesReady pictures;
};
Purchase buyShopRow(int row, ShopPurchase purchase);
