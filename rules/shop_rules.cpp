/*
 * Runs the shop as a numbered list of rows: the upgrades from kUpgrades first, then the looks in
 * kShopLookOrder. shopRows builds the labels and enable flags, and buyShopRow carries out a press,
 * both turning a row number into an entry in the same way. For upgrades the rules are small
 * functions in the table; for looks both hand over to the skin catalogue. A purchase changes the
 * caller's progress and helpers directly, through the references in ShopPurchase, and the returned
 * Purchase tells what came of it.
 */
#include "rules/shop_rules.h"

#include "rules/skin_catalogue.h"

namespace {

// The shop lists the looks family by family, in the families' order (helpers first).
constexpr std::array<int, kLookCount> shopLookOrder() {
    // Runs once over the looks for each family, so looks of one family end up side by side in
    // their kLooks order. Each look's family must be in kLookFamilies once: a missing one would
    // leave trailing entries at 0, which is a look of its own, and a doubled one would run past
    // the array.
    std::array<int, kLookCount> order{};
    std::size_t next = 0;
    for (const LookFamilyRow& family : kLookFamilies) {
        for (int look = 0; look < kLookCount; ++look) {
            if (kLooks[look].family == family.family) {
                order[next++] = look;
            }
        }
    }
    return order;
}
// Worked out at compile time, so running past the array there stops the build.
constexpr std::array<int, kLookCount> kShopLookOrder = shopLookOrder();
constexpr int kUpgradeRows = kShopUpgradeRowCount;

// An upgrade at the most a save keeps is sold out: the next start would drop one more.
TextField priceOrMax(int price, int owned, int most) {
    return owned >= most ? TextField{"price", {}, TextId::PriceMax} : TextField{"price", std::to_string(price)};
}

// The functions of a row have to agree: where `affordable` is false, `price` gives either 0 or
// more than the points held. buyShopRow picks its answer by that. The lambdas capture nothing, as
// plain function pointers demand, and work from their arguments alone.
struct Upgrade {
    Message (*label)(const Progress&);
    bool (*affordable)(const Progress&);
    Message (*buy)(ShopPurchase&);  // returns the line to print after saving
    TextId what;                    // for the line that answers a press it cannot afford
    int (*price)(const Progress&);  // 0 where the row sells nothing now (sold out, not yet)
    // Where it sells nothing now: why, and what to do instead (the answer to a press on it).
    Message (*whyNot)(const Progress&);
};

Message mostThereCanBe(int most, TextId what) { return Message{what, {{"most", std::to_string(most)}}}; }

// A row's place here is its number in the shop, so the order must match what callers show and
// press.
const std::array<Upgrade, kUpgradeRows> kUpgrades = {{
    {[](const Progress&) { return Message{TextId::HireKid, {{"price", std::to_string(kHireFirstHelperPrice)}}}; },
     [](const Progress& p) { return p.helperCount == 0 && p.points >= kHireFirstHelperPrice; },
     [](ShopPurchase& s) {
         // Charges without checking; buyShopRow has asked `affordable` before it calls any `buy`.
         s.progress.points -= kHireFirstHelperPrice;
         s.progress.helperCount = 1;
         addHelper(s.helpers, s.frameNow);
         return Message{TextId::FirstKidHired};
     },
     TextId::AKid, [](const Progress& p) { return p.helperCount == 0 ? kHireFirstHelperPrice : 0; },
     [](const Progress&) { return Message{TextId::FirstKidHiredHint}; }},
    {[](const Progress& p) {
         return Message{TextId::MoreKids,
                        {priceOrMax(moreHelpersPrice(p.helperCount), p.helperCount, kMaxHelpers)}};
     },
     [](const Progress& p) {
         return p.helperCount >= 1 && p.helperCount < kMaxHelpers && p.points >= moreHelpersPrice(p.helperCount);
     },
     [](ShopPurchase& s) {
         // Charged before the count goes up, because the price follows from the count: with 3 kids
         // the next costs (3 + 1) * 25 = 100, and counting first would take 125.
         s.progress.points -= moreHelpersPrice(s.progress.helperCount);
         s.progress.helperCount += 1;
         // The count in the progress and the list of helpers grow together, here and for the first
         // kid.
         addHelper(s.helpers, s.frameNow);
         return Message{TextId::HelperHired, {{"count", std::to_string(s.progress.helperCount)}}};
     },
     TextId::AnotherKid,
     [](const Progress& p) {
         return p.helperCount >= 1 && p.helperCount < kMaxHelpers ? moreHelpersPrice(p.helperCount) : 0;
     },
     [](const Progress& p) {
         return p.helperCount == 0
                    ? Message{TextId::HireFirstKidFirst, {{"price", std::to_string(kHireFirstHelperPrice)}}}
                    : mostThereCanBe(kMaxHelpers, TextId::MostKids);
     }},
    {[](const Progress& p) {
         return Message{TextId::SpeedUp,
                        {priceOrMax(speedUpPrice(p.speedUpgrades), p.speedUpgrades, kMaxSpeedUpgrades)}};
     },
     [](const Progress& p) {
         return p.helperCount >= 1 && p.speedUpgrades < kMaxSpeedUpgrades && p.points >= speedUpPrice(p.speedUpgrades);
     },
     [](ShopPurchase& s) {
         // Here too the price comes first: with 2 upgrades owned it is 40 + 30 * 2 = 100, and 130
         // once the third is counted.
         s.progress.points -= speedUpPrice(s.progress.speedUpgrades);
         s.progress.speedUpgrades += 1;
         return Message{TextId::SpeedUpgraded};
     },
     TextId::ASpeedUpgrade,
     [](const Progress& p) {
         // Gives 0 without a kid, so the press is answered by the hint below and not by a shortage
         // of points.
         return p.helperCount >= 1 && p.speedUpgrades < kMaxSpeedUpgrades ? speedUpPrice(p.speedUpgrades) : 0;
     },
     [](const Progress& p) {
         return p.helperCount == 0 ? Message{TextId::SpeedNeedsKid}
                                   : mostThereCanBe(kMaxSpeedUpgrades, TextId::MostSpeedUpgrades);
     }},
}};

}  // namespace

int moreHelpersPrice(int helperCount) { return (helperCount + 1) * 25; }
int speedUpPrice(int speedUpgrades) { return 40 + 30 * speedUpgrades; }

std::array<ShopRow, kShopRowCount> shopRows(const Progress& progress, const SkinPicturesReady& pictures) {
    std::array<ShopRow, kShopRowCount> rows;
    for (int row = 0; row < kUpgradeRows; ++row) {
        rows[row] = ShopRow{kUpgrades[row].label(progress), kUpgrades[row].affordable(progress)};
    }
    for (int i = 0; i < kLookCount; ++i) {
        // Row 3 is the first look, kShopLookOrder[0]; buyShopRow undoes the same offset, and the
        // two must stay in step.
        SkinButtonState state = skinButtonState(kShopLookOrder[i], SkinScreen::Shop, pictures, progress);
        rows[kUpgradeRows + i] = ShopRow{std::move(state.label), state.enabled};
    }
    return rows;
}

Purchase buyShopRow(int row, ShopPurchase purchase) {
    if (row >= 0 && row < kUpgradeRows) {
        const Upgrade& upgrade = kUpgrades[row];
        if (!upgrade.affordable(purchase.progress)) {
            const int price = upgrade.price(purchase.progress);
            // A real price above the points is told as a shortage. A price of 0 means nothing is
            // for sale on this row now, and whyNot explains that.
            if (price > purchase.progress.points) {
                return refusedWith(cannotAfford(upgrade.what, price, purchase.progress.points));
            }
            return price == 0 ? refusedWith(upgrade.whyNot(purchase.progress)) : Purchase{};
        }
        // `purchase` is a copy, but its references still reach the caller's progress and helpers.
        return Purchase{true, {}, upgrade.buy(purchase), false, true};
    }
    if (row >= kUpgradeRows && row < kShopRowCount) {
        // The row's enabled flag is not needed here, as applyShopChoice checks the pictures and
        // the price itself.
        return applyShopChoice(kShopLookOrder[row - kUpgradeRows], purchase.pictures, purchase.progress);
    }
    // A row number outside the table buys nothing and says nothing.
    return {};
}
