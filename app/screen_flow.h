// The alternation of the title screen and the play screen, until the player quits.
#pragma once

#include "app/game.h"

void runScreenFlow(Game& game);
