/*
 * Holds the equipped looks and bought flags as program-wide globals, with a reset to the fresh
 * state and a check of the rule tying selections to flags.
 */
#include "shop/skin_state.h"

int yorlSkin = 0;
int tomatoSkin = 0;
int helperSkin = 0;
bool witchYorlUnlocked = false;
bool skeletonYorlUnlocked = false;
bool pumpkinTomatoUnlocked = false;
bool helperDinoUnlocked = false;
bool helperRobotUnlocked = false;

void resetSkinState() {
    yorlSkin = 0;
    tomatoSkin = 0;
    helperSkin = 0;
    witchYorlUnlocked = false;
    skeletonYorlUnlocked = false;
    pumpkinTomatoUnlocked = false;
    helperDinoUnlocked = false;
    helperRobotUnlocked = false;
}

bool skinStateIsConsistent() {
    // Unknown values fail too: yorlSkin 3 matches no branch, and 2 passes only with
    // skeletonYorlUnlocked set.
    const bool yorlOk = yorlSkin == 0 || (yorlSkin == 1 && witchYorlUnlocked) ||
                        (yorlSkin == 2 && skeletonYorlUnlocked);
    const bool tomatoOk = tomatoSkin == 0 || (tomatoSkin == 1 && pumpkinTomatoUnlocked);
    const bool helperOk = helperSkin == 0 || (helperSkin == 1 && helperDinoUnlocked) ||
                          (helperSkin == 2 && helperRobotUnlocked);
    return yorlOk && tomatoOk && helperOk;
}
