#include "rules/skins.h"

bool skinsAreConsistent(const Skins& s) {
    const bool yorlOk = s.yorl == YorlSkin::Classic || (s.yorl == YorlSkin::Witch && s.witchYorlUnlocked) ||
                        (s.yorl == YorlSkin::Skeleton && s.skeletonYorlUnlocked);
    const bool tomatoOk = s.tomato == TomatoSkin::Classic || s.pumpkinTomatoUnlocked;
    const bool helperOk = s.helper == HelperSkin::Classic || (s.helper == HelperSkin::Dino && s.helperDinoUnlocked) ||
                          (s.helper == HelperSkin::Robot && s.helperRobotUnlocked);
    return yorlOk && tomatoOk && helperOk;
}
