// The alternation of the title screen and the play screen, until the player quits.
#pragma once

#include "screens/game.h"

// The first visit to the title screen takes over `rehearsed` when there is one.
void runScreenFlow(Game& game, TitleVisit* rehearsed = nullptr);
