#include "screens/game.h"

TitleWorld titleWorldOf(Game& game) {
    return TitleWorld{game.draw,  game.window,   game.sprites, game.world.progress,  game.saves,
                      game.sound, game.settings, game.notices, game.gamepadConnected, game.record};
}

RecordKeeping recordKeepingOf(Game& game) {
    return RecordKeeping{game.record, game.saves, game.sound, game.world.progress, game.settings};
}

SoundControls soundControlsOf(Game& game) { return SoundControls{game.sound, game.settings, game.saves}; }

void lendLog(Game& game) {
    game.window.log = &game.log;
    game.draw.log = &game.log;
    game.saves.log = &game.log;
}

void postSaidLines(Game& game, Uint64 now) {
    for (SaidLine& line : takeUnshownLines(game.log)) {
        if (!line.message.empty()) {
            line.text = words(line.message, game.draw.language);  // the stream had it in English
        }
        postNotice(game.notices, line, now);
    }
}

void closePanels(Game& game) {
    game.shop.open = false;
    game.shop.scrollDragging = false;
    game.shopTouch = ShopTouch{};
    game.savesPanelOpen = false;
    letGoOfThrow(game.heldThrow);
}
