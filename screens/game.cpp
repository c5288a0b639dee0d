/*
 * Bundles parts of Game for the code that works on them, and carries said lines from the log to
 * the notice board. postSaidLines drains the log on each call and keeps in linesWaiting what
 * cannot be shown yet.
 */
#include "screens/game.h"

#include <iterator>

#include "storage/lasting_storage.h"

TitleWorld titleWorldOf(Game& game) {
    return TitleWorld{game.draw,  game.window,   game.sprites, game.world.progress,  game.saves,
                      game.sound, game.settings, game.notices, game.gamepadConnected, game.record};
}

RecordKeeping recordKeepingOf(Game& game) {
    return RecordKeeping{game.record, game.saves, game.sound, game.world.progress, game.settings};
}

SoundControls soundControlsOf(Game& game) { return SoundControls{game.sound, game.settings, game.saves}; }

// The lent pointers lead into `game` itself, so a Game copied or moved elsewhere needs its log
// lent again.
void lendLog(Game& game) {
    game.window.log = &game.log;
    game.draw.log = &game.log;
    game.saves.log = &game.log;
}

void postSaidLines(Game& game, Uint64 now) {
    // Lines left from an earlier call go ahead of the new ones, which keeps the order they were
    // said in.
    std::vector<SaidLine> lines = std::move(game.linesWaiting);
    game.linesWaiting.clear();
    for (SaidLine& line : takeUnshownLines(game.log)) {
        lines.push_back(std::move(line));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineOnScreen shown = lineOnScreen(lines[i]);  // asked of the line as the stream had it
        if (shown == LineOnScreen::Wait) {  // it and the lines after it, in their order
            // With lines A, B and C where B must wait, A is already posted, and B and C are both
            // kept; C is not asked about until a later call.
            game.linesWaiting.assign(std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(i)),
                                     std::make_move_iterator(lines.end()));
            return;
        }
        if (shown == LineOnScreen::Drop) {
            continue;
        }
        SaidLine& line = lines[i];
        if (!line.message.empty()) {
            // Translated only at posting, so a line that waited appears in the language in use by
            // then.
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
