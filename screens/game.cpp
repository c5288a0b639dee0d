#include "screens/game.h"

TitleWorld titleWorldOf(Game& game) {
    return TitleWorld{game.draw, game.window, game.sprites, game.world.progress, game.saves};
}

void closePanels(Game& game) {
    game.shop.open = false;
    game.shop.scrollDragging = false;
    game.savesPanelOpen = false;
}
