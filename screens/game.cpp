#include "screens/game.h"

TitleWorld titleWorldOf(Game& game) {
    return TitleWorld{game.draw, game.window, game.sprites, game.world.progress, game.saves};
}
