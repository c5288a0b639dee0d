#include "rules/skin_catalogue.h"

namespace {

enum class Pictures { None, Witch, Skeleton, Pumpkin };

// How a look is read from and written into the skins record, and the purchase it needs.
struct Selection {
    bool (*isEquipped)(const Skins&);
    void (*equip)(Skins&);
    bool Skins::*bought;  // null for free looks
};

template <auto Member, auto Value>
constexpr Selection select() {
    return Selection{[](const Skins& skins) { return skins.*Member == Value; },
                     [](Skins& skins) { skins.*Member = Value; }, purchaseFor(Value)};
}

struct SkinLook {
    Selection selection;
    int price;  // 0: free
    Pictures pictures;
    const char* name;               // "WITCH YORL"
    const char* customizationName;  // wording of the bought states on the customization screen
    const char* messageName;        // "Witch Yorl", for the shop's console lines
};

const SkinLook& lookAt(int look) {
    static const SkinLook looks[kSkinLookCount] = {
        {select<&Skins::yorl, YorlSkin::Classic>(), 0, Pictures::None, "CLASSIC YORL", "CLASSIC YORL", "Classic Yorl"},
        {select<&Skins::yorl, YorlSkin::Witch>(), 100, Pictures::Witch, "WITCH YORL", "WITCH YORL", "Witch Yorl"},
        {select<&Skins::yorl, YorlSkin::Skeleton>(), 75, Pictures::Skeleton, "SKELETON YORL", "SKELETON YORL",
         "Skeleton Yorl"},
        {select<&Skins::tomato, TomatoSkin::Classic>(), 0, Pictures::None, "CLASSIC TOMATO", "CLASSIC TOMATO",
         "Classic Tomato"},
        {select<&Skins::tomato, TomatoSkin::Pumpkin>(), 20, Pictures::Pumpkin, "PUMPKIN TOMATO", "PUMPKIN",
         "Pumpkin Tomato"},
        {select<&Skins::helper, HelperSkin::Classic>(), 0, Pictures::None, "CLASSIC HELPER", "CLASSIC HELPER",
         "Classic helper"},
        {select<&Skins::helper, HelperSkin::Dino>(), 50, Pictures::None, "DINO HELPER", "DINO HELPER", "Dino helper"},
        {select<&Skins::helper, HelperSkin::Robot>(), 10, Pictures::None, "ROBOT HELPER", "ROBOT HELPER",
         "Robot helper"},
    };
    return looks[look];
}

bool picturesReady(const SkinLook& look, const SkinPicturesReady& ready) {
    switch (look.pictures) {
        case Pictures::Witch:
            return ready.witch;
        case Pictures::Skeleton:
            return ready.skeleton;
        case Pictures::Pumpkin:
            return ready.pumpkin;
        case Pictures::None:
            break;
    }
    return true;
}

bool isBought(const SkinLook& look, const Skins& skins) {
    return look.selection.bought == nullptr || skins.*look.selection.bought;
}

// Charges for a look not yet bought. False when the points do not reach its price.
bool buyIfNeeded(const SkinLook& look, Progress& progress) {
    if (isBought(look, progress.skins)) {
        return true;
    }
    if (progress.points < look.price) {
        return false;
    }
    progress.points -= look.price;
    progress.skins.*look.selection.bought = true;
    return true;
}

}  // namespace

int skinPrice(int look) { return lookAt(look).price; }

SkinButtonState skinButtonState(int look, SkinScreen screen, const SkinPicturesReady& pictures,
                                const Progress& progress) {
    const SkinLook& entry = lookAt(look);
    const std::string name = entry.name;
    const std::string boughtName = screen == SkinScreen::Customization ? entry.customizationName : entry.name;
    const bool equipped = entry.selection.isEquipped(progress.skins);

    if (entry.selection.bought == nullptr) {
        return {name + (equipped ? " - EQUIPPED" : " - FREE"), true};
    }
    if (!picturesReady(entry, pictures)) {
        return {name + (screen == SkinScreen::Customization ? " - MISSING" : " - ASSETS MISSING"), false};
    }
    if (!isBought(entry, progress.skins)) {
        return {name + " - " + std::to_string(entry.price) + " TP", progress.points >= entry.price};
    }
    return {boughtName + (equipped ? " - EQUIPPED" : " - OWNED"), true};
}

std::string cannotAfford(const std::string& what, int price, int points) {
    return what + " costs " + std::to_string(price) + " TP; you need " + std::to_string(price - points) + " more.";
}

Purchase applyCustomizationChoice(int look, bool enabled, const SkinPicturesReady& pictures, Progress& progress) {
    const SkinLook& entry = lookAt(look);
    const bool wasBought = isBought(entry, progress.skins);
    if (!enabled) {
        // Nothing changes, but the press is answered on screen: why the look cannot be had.
        if (!picturesReady(entry, pictures)) {
            return refusedWith(std::string(entry.messageName) + " sprites are missing!");
        }
        if (!wasBought && progress.points < entry.price) {
            return refusedWith(cannotAfford(entry.messageName, entry.price, progress.points));
        }
        return {};
    }
    if (!buyIfNeeded(entry, progress)) {
        return {};
    }
    entry.selection.equip(progress.skins);
    return Purchase{true, "", "Customization saved!", true, !wasBought};
}

Purchase applyShopChoice(int look, const SkinPicturesReady& pictures, Progress& progress) {
    const SkinLook& entry = lookAt(look);
    const std::string messageName = entry.messageName;
    if (!picturesReady(entry, pictures)) {
        return Purchase{false, messageName + " sprites are missing!", ""};
    }
    const bool wasBought = isBought(entry, progress.skins);
    if (!buyIfNeeded(entry, progress)) {
        return refusedWith(cannotAfford(messageName, entry.price, progress.points));
    }
    entry.selection.equip(progress.skins);
    return Purchase{true, wasBought ? "" : messageName + " unlocked!", messageName + " equipped!", false, !wasBought};
}
