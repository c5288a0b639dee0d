// Which look of Yorl, the tomatoes and the helpers is equipped, and which priced looks are bought.
// Shared by the title screen, the play screen and the save file of the active slot.
#pragma once

extern int yorlSkin;    // 0 classic, 1 witch, 2 skeleton
extern int tomatoSkin;  // 0 classic, 1 pumpkin
extern int helperSkin;  // 0 classic, 1 dino, 2 robot
extern bool witchYorlUnlocked;
extern bool skeletonYorlUnlocked;
extern bool pumpkinTomatoUnlocked;
extern bool helperDinoUnlocked;
extern bool helperRobotUnlocked;

// Every selection classic, nothing bought: the state of a fresh save.
void resetSkinState();

// A selection other than classic must name a bought look.
bool skinStateIsConsistent();
