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
    bool helperDinoUnlocked = false;
    bool helperRobotUnlocked = false;

    bool operator==(const Skins&) const = default;
};

// Which priced looks have their pictures; a look without them cannot be bought or equipped.
struct SkinPicturesReady {
    bool witch = true;
    bool skeleton = true;
    bool pumpkin = true;

    bool operator==(const SkinPicturesReady&) const = default;
};

// A selection other than classic must name a bought look.
bool skinsAreConsistent(const Skins& skins);
