/*
 * Keeps one table of looks and answers both screens from it. A row points at the global selection
 * it governs and, for a priced look, at its bought flag, so labelling, buying and equipping work
 * on the shared skin state directly. A press charges for a look not yet bought, sets the selection
 * and then saves; a refused purchase returns before anything changes. The shop checks the pictures
 * itself, while the customization screen relies on the enabled flag passed in.
 */
#include "shop/skin_catalogue.h"

#include "app/console.h"
#include "save/save_file.h"
#include "shop/skin_state.h"

namespace {

enum class Pictures { None, Witch, Skeleton, Pumpkin };

struct SkinLook {
    int* selection;    // the family's equipped look
    int value;         // what the selection holds when this look is equipped
    int price;         // 0: free
    bool* bought;      // null for free looks
    Pictures pictures;
    const char* name;               // "WITCH YORL"
    const char* customizationName;  // wording of the bought states on the customization screen
    const char* messageName;        // "Witch Yorl", for the shop's console lines
};

const SkinLook& lookAt(int look) {
    // Rows must stay in SkinLookIndex order, since the index is used unchecked: kPumpkinTomato is
    // 4 and finds the row priced 20.
    static const SkinLook looks[kSkinLookCount] = {
        {&yorlSkin, 0, 0, nullptr, Pictures::None, "CLASSIC YORL", "CLASSIC YORL", "Classic Yorl"},
        {&yorlSkin, 1, 100, &witchYorlUnlocked, Pictures::Witch, "WITCH YORL", "WITCH YORL", "Witch Yorl"},
        {&yorlSkin, 2, 75, &skeletonYorlUnlocked, Pictures::Skeleton, "SKELETON YORL", "SKELETON YORL", "Skeleton Yorl"},
        {&tomatoSkin, 0, 0, nullptr, Pictures::None, "CLASSIC TOMATO", "CLASSIC TOMATO", "Classic Tomato"},
        {&tomatoSkin, 1, 20, &pumpkinTomatoUnlocked, Pictures::Pumpkin, "PUMPKIN TOMATO", "PUMPKIN", "Pumpkin Tomato"},
        {&helperSkin, 0, 0, nullptr, Pictures::None, "CLASSIC HELPER", "CLASSIC HELPER", "Classic helper"},
        {&helperSkin, 1, 50, &helperDinoUnlocked, Pictures::None, "DINO HELPER", "DINO HELPER", "Dino helper"},
        {&helperSkin, 2, 10, &helperRobotUnlocked, Pictures::None, "ROBOT HELPER", "ROBOT HELPER", "Robot helper"},
    };
    return looks[look];
}

// Pictures::None counts as ready, so the classic looks and both priced helpers are not held back
// by missing sprites.
bool picturesReady(const SkinLook& look, const SpriteSet& sprites) {
    switch (look.pictures) {
        case Pictures::Witch:
            return sprites.witchSpritesReady;
        case Pictures::Skeleton:
            return sprites.skeletonSpritesReady;
        case Pictures::Pumpkin:
            return sprites.pumpkinSpritesReady;
        case Pictures::None:
            break;
    }
    return true;
}

// Charges for a look not yet bought. False when the points do not reach its price.
bool buyIfNeeded(const SkinLook& look, Progress& progress) {
    // A free look has no flag, so the null test must come before the dereference. An owned look
    // passes here too, so equipping it again costs nothing.
    if (look.bought == nullptr || *look.bought) {
        return true;
    }
    if (progress.points < look.price) {
        return false;
    }
    progress.points -= look.price;
    *look.bought = true;
    return true;
}

}  // namespace

int skinPrice(int look) { return lookAt(look).price; }

SkinButtonState skinButtonState(int look, SkinScreen screen, const SpriteSet& sprites, int points) {
    const SkinLook& entry = lookAt(look);
    const std::string name = entry.name;
    const std::string boughtName = screen == SkinScreen::Customization ? entry.customizationName : entry.name;
    const bool equipped = *entry.selection == entry.value;

    if (entry.bought == nullptr) {
        return {name + (equipped ? " - EQUIPPED" : " - FREE"), true};
    }
    // Tested before ownership, so even a bought look is disabled while its pictures are missing.
    if (!picturesReady(entry, sprites)) {
        return {name + (screen == SkinScreen::Customization ? " - MISSING" : " - ASSETS MISSING"), false};
    }
    if (!*entry.bought) {
        // With 60 points the dino at 50 can be pressed, while the skeleton at 75 shows its price
        // but stays disabled.
        return {name + " - " + std::to_string(entry.price) + " TP", points >= entry.price};
    }
    return {boughtName + (equipped ? " - EQUIPPED" : " - OWNED"), true};
}

void applyCustomizationChoice(int look, bool enabled, Progress& progress) {
    if (!enabled) {
        return;
    }
    const SkinLook& entry = lookAt(look);
    // The price is tested again against the current points, so an enabled button alone does not
    // guarantee the purchase.
    if (!buyIfNeeded(entry, progress)) {
        return;
    }
    *entry.selection = entry.value;
    saveGame(progress.points, progress.helperCount, progress.speedUpgrades);
    sayInfo("Customization saved!");
}

void applyShopChoice(int look, const SpriteSet& sprites, Progress& progress) {
    const SkinLook& entry = lookAt(look);
    const std::string messageName = entry.messageName;
    if (!picturesReady(entry, sprites)) {
        sayInfo(messageName + " sprites are missing!");
        return;
    }
    // Read before buying, because buyIfNeeded sets the flag and a new purchase would then look
    // like an old one.
    const bool wasBought = entry.bought == nullptr || *entry.bought;
    if (!buyIfNeeded(entry, progress)) {
        return;
    }
    if (!wasBought) {
        sayInfo(messageName + " unlocked!");
    }
    *entry.selection = entry.value;
    saveGame(progress.points, progress.helperCount, progress.speedUpgrades);
    sayInfo(messageName + " equipped!");
}
