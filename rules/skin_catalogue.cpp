/*
 * Decides how a look's button reads, whether it is enabled, and what pressing it does. Both
 * screens share the same steps: check the pictures, charge once if the look is not owned, then
 * wear it. They differ in whom they trust for the first check: the customization screen passes in
 * the enabled flag its button was built with, while the shop checks again at the press. Rows are
 * used as indexes into kLooks unchecked, so callers must pass a valid one.
 */
#include "rules/skin_catalogue.h"

namespace {

bool picturesReady(int look, const SkinPicturesReady& ready) { return !kLooks[look].pictures.any() || ready[look]; }

bool isFree(int look) { return kLooks[look].price == 0; }

// Charges for a look not yet bought. False when the points do not reach its price.
bool buyIfNeeded(int look, Progress& progress) {
    // Free looks count as owned, so they pass here with no charge and no bought flag set. Testing
    // ownership before the points also lets a player with 0 points put a bought look back on.
    if (owns(progress.skins, look)) {
        return true;
    }
    if (progress.points < kLooks[look].price) {
        return false;
    }
    progress.points -= kLooks[look].price;
    progress.skins.bought[static_cast<std::size_t>(look)] = true;
    return true;
}

bool isWorn(const Skins& skins, int look) { return wornLook(skins, kLooks[look].family) == look; }

}  // namespace

int skinPrice(int look) { return kLooks[look].price; }

SkinButtonState skinButtonState(int look, SkinScreen screen, const SkinPicturesReady& pictures,
                                const Progress& progress) {
    const Look& entry = kLooks[look];
    const std::string name = entry.name;
    const std::string boughtName = screen == SkinScreen::Customization ? entry.boughtName : entry.name;
    const bool equipped = isWorn(progress.skins, look);

    // Free looks are settled before the pictures are considered, so their button stays enabled
    // either way.
    if (isFree(look)) {
        return {name + (equipped ? " - EQUIPPED" : " - FREE"), true};
    }
    // Missing pictures disable the button even for a look already bought, and hide its price.
    if (!picturesReady(look, pictures)) {
        return {name + (screen == SkinScreen::Customization ? " - MISSING" : " - ASSETS MISSING"), false};
    }
    if (!owns(progress.skins, look)) {
        return {name + " - " + std::to_string(entry.price) + " TP", progress.points >= entry.price};
    }
    return {boughtName + (equipped ? " - EQUIPPED" : " - OWNED"), true};
}

std::string cannotAfford(const std::string& what, int price, int points) {
    // The shortfall is a plain difference, so call this only when the price is above the points.
    return what + " costs " + std::to_string(price) + " TP; you need " + std::to_string(price - points) + " more.";
}

Purchase applyCustomizationChoice(int look, bool enabled, const SkinPicturesReady& pictures, Progress& progress) {
    const Look& entry = kLooks[look];
    const bool wasBought = owns(progress.skins, look);
    if (!enabled) {
        // Nothing changes, but the press is answered on screen: why the look cannot be had.
        if (!picturesReady(look, pictures)) {
            return refusedWith(std::string(entry.messageName) + " sprites are missing!");
        }
        if (!wasBought && progress.points < entry.price) {
            return refusedWith(cannotAfford(entry.messageName, entry.price, progress.points));
        }
        return {};
    }
    // The points are tested again here, so a button built as enabled cannot push them below zero
    // if they have dropped since.
    if (!buyIfNeeded(look, progress)) {
        return {};
    }
    wear(progress.skins, look);
    return Purchase{true, "", "Customization saved!", true, !wasBought};
}

Purchase applyShopChoice(int look, const SkinPicturesReady& pictures, Progress& progress) {
    const Look& entry = kLooks[look];
    const std::string messageName = entry.messageName;
    // This comes before any charge, so no points go on a look that cannot be drawn.
    if (!picturesReady(look, pictures)) {
        return Purchase{false, messageName + " sprites are missing!", ""};
    }
    // Ownership must be noted before buyIfNeeded sets the bought flag; read afterwards it would be
    // true each time and the unlocked line would never appear.
    const bool wasBought = owns(progress.skins, look);
    if (!buyIfNeeded(look, progress)) {
        return refusedWith(cannotAfford(messageName, entry.price, progress.points));
    }
    wear(progress.skins, look);
    return Purchase{true, wasBought ? "" : messageName + " unlocked!", messageName + " equipped!", false, !wasBought};
}
