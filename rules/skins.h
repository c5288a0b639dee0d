// Which look of Yorl, the tomatoes and the kids is equipped, and which priced looks are bought.
// Part of the player's progress: saved with the counters, reset with a fresh save.
#pragma once

enum class YorlSkin { Classic, Witch, Skeleton };
enum class TomatoSkin { Classic, Pumpkin };
enum class HelperSkin { Classic, Dino, Robot };

struct Skins {
    YorlSkin yorl = YorlSkin::Classic;
    TomatoSkin tomato = TomatoSkin::Classic;
    HelperSkin helper = HelperSkin::Classic;
    bool witchYorlUnlocked = false;
    bool skeletonYorlUnlocked = false;
    bool pumpkinTomatoUnlocked = false;
    bool dinoHelperUnlocked = false;
    bool robotHelperUnlocked = false;

    bool operator==(const Skins&) const = default;
};

// Which priced looks have their pictures; a look without them cannot be bought or equipped.
struct SkinPicturesReady {
    bool witch = true;
    bool skeleton = true;
    bool pumpkin = true;

    bool operator==(const SkinPicturesReady&) const = default;
};

// The purchase each look needs, null for the free classic looks: the one place that says so,
// read by the save format, the skin catalogue and the consistency check.
constexpr bool Skins::*purchaseFor(YorlSkin look) {
    switch (look) {
        case YorlSkin::Witch:
            return &Skins::witchYorlUnlocked;
        case YorlSkin::Skeleton:
            return &Skins::skeletonYorlUnlocked;
        case YorlSkin::Classic:
            break;
    }
    return nullptr;
}
constexpr bool Skins::*purchaseFor(TomatoSkin look) {
    return look == TomatoSkin::Pumpkin ? &Skins::pumpkinTomatoUnlocked : nullptr;
}
constexpr bool Skins::*purchaseFor(HelperSkin look) {
    switch (look) {
        case HelperSkin::Dino:
            return &Skins::dinoHelperUnlocked;
        case HelperSkin::Robot:
            return &Skins::robotHelperUnlocked;
        case HelperSkin::Classic:
            break;
    }
    return nullptr;
}

// Whether the player may wear `look`: it is free or bought.
template <class Look>
bool owns(const Skins& skins, Look look) {
    bool Skins::*const purchase = purchaseFor(look);
    return purchase == nullptr || skins.*purchase;
}

// Every look worn is owned.
bool skinsAreConsistent(const Skins& skins);
