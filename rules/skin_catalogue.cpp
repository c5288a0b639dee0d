/*
 * Decides how a look's button reads and what a press on it does, for the shop and the
 * customization view. skinButtonState gives the label and the enable flag without changing
 * anything. The two apply functions share buyIfNeeded, which charges for a look once, and then
 * wear it; they differ in their checks and in what they report. `look` is an index into kLooks
 * throughout and is not checked here.
 */
#include "rules/skin_catalogue.h"

namespace {

// A look that needs no pictures counts as ready whatever `ready` holds.
bool picturesReady(int look, const SkinPicturesReady& ready) { return !kLooks[look].pictures.any() || ready[look]; }

bool isFree(int look) { return kLooks[look].price == 0; }

// Charges for a look not yet bought. False when the points do not reach its price.
bool buyIfNeeded(int look, Progress& progress) {
    if (owns(progress.skins, look)) {
        return true;
    }
    // Points equal to the price are enough and leave 0.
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
    const TextField name{"look", {}, entry.name};
    const TextField boughtName{"look", {}, screen == SkinScreen::Customization ? entry.boughtName : entry.name};
    const bool equipped = isWorn(progress.skins, look);

    // The order of the tests matters: a free look is offered without asking for its pictures, and
    // a bought look whose pictures are lacking is disabled before its ownership counts.
    if (isFree(look)) {
        return {Message{equipped ? TextId::LookEquipped : TextId::LookFree, {name}}, true};
    }
    if (!picturesReady(look, pictures)) {
        return {Message{screen == SkinScreen::Customization ? TextId::LookMissing : TextId::LookAssetsMissing, {name}},
                false};
    }
    if (!owns(progress.skins, look)) {
        return {Message{TextId::LookPrice, {name, {"price", std::to_string(entry.price)}}},
                progress.points >= entry.price};
    }
    return {Message{equipped ? TextId::LookEquipped : TextId::LookOwned, {boughtName}}, true};
}

// Callers come here with points below the price, so `more` is above 0: a price of 100 with 60
// points says 40 more.
Message cannotAfford(TextId what, int price, int points) {
    return Message{TextId::CannotAfford,
                   {{"what", {}, what}, {"price", std::to_string(price)}, {"more", std::to_string(price - points)}}};
}

Purchase applyCustomizationChoice(int look, bool enabled, const SkinPicturesReady& pictures, Progress& progress) {
    const Look& entry = kLooks[look];
    // Read before buyIfNeeded marks the look as bought; afterwards a new purchase could not be
    // told from an old one.
    const bool wasBought = owns(progress.skins, look);
    if (!enabled) {
        // Nothing changes, but the press is answered on screen: why the look cannot be had.
        if (!picturesReady(look, pictures)) {
            return refusedWith(Message{TextId::LookSpritesMissing, {{"look", {}, entry.messageName}}});
        }
        if (!wasBought && progress.points < entry.price) {
            return refusedWith(cannotAfford(entry.messageName, entry.price, progress.points));
        }
        return {};
    }
    // The price is tested again here but the pictures are not, so `enabled` has to carry that
    // answer.
    if (!buyIfNeeded(look, progress)) {
        return {};
    }
    wear(progress.skins, look);
    return Purchase{true, {}, Message{TextId::CustomizationSaved}, true, !wasBought};
}

Purchase applyShopChoice(int look, const SkinPicturesReady& pictures, Progress& progress) {
    const Look& entry = kLooks[look];
    const TextField messageName{"look", {}, entry.messageName};
    if (!picturesReady(look, pictures)) {
        return Purchase{false, Message{TextId::LookSpritesMissing, {messageName}}, {}};
    }
    // Kept from before the purchase, because both the unlocked message and the last flag depend on
    // it: wearing a look already owned reports neither.
    const bool wasBought = owns(progress.skins, look);
    if (!buyIfNeeded(look, progress)) {
        return refusedWith(cannotAfford(entry.messageName, entry.price, progress.points));
    }
    wear(progress.skins, look);
    return Purchase{true, wasBought ? Message{} : Message{TextId::LookUnlocked, {messageName}},
                    Message{TextId::LookEquippedSaid, {messageName}}, false, !wasBought};
}
