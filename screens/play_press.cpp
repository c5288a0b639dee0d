#include "screens/play_press.h"

#include <string>

#include "base/log.h"
#include "drawing/density.h"
#include "drawing/speaker_button.h"
#include "drawing/skin_pictures.h"
#include "rules/world.h"
#include "screens/sound_controls.h"
#include "storage/record_purchase.h"
#include "storage/save_file.h"
#include "storage/save_transfer.h"
#include "storage/saves_folder.h"

namespace {

void pressWhilePaused(Game& game, const PlayLayout& layout, float x, float y, Uint64 now, FrameFlags& flags) {
    if (pressedWithClick(game.sound, x, y, layout.pause.resumeButton.rect)) {
        resumePlay(game, now);
    } else if (pressedWithClick(game.sound, x, y, layout.pause.mainMenuButton.rect)) {
        saveGame(game.saves, game.world.progress);
        writeSlotRecord(recordKeepingOf(game), now);
        game.shop.scrollOffset = 0.0f;
        closePanels(game);
        flags.returnToTitle = true;
        flags.stopTakingEvents = true;  // what is still queued is for the title screen
    } else if (pressedWithClick(game.sound, x, y, layout.pause.quitButton.rect)) {
        flags.quit = true;
        flags.stopTakingEvents = true;
    }
}

void pressSavesPanel(Game& game, const PlayLayout& layout, float x, float y, Uint64 now) {
    for (int i = 0; i < kSlotCount; ++i) {
        if (pressedWithClick(game.sound, x, y, layout.saves.slotButtons[i].rect)) {
            writeSlotRecord(recordKeepingOf(game), now);  // the slot being left keeps its record
            if (selectSaveSlot(game.saves, i + 1, game.world.progress, game.world.helpers, game.world.frameNow)) {
                openSlotRecord(recordKeepingOf(game), now);
                game.savesPanelOpen = false;
            }
            return;
        }
    }
    if (layout.saves.carriesFiles && pressedWithClick(game.sound, x, y, layout.saves.exportButton.rect)) {
        exportActiveSlot(game.saves, game.world.progress);
        return;
    }
    if (layout.saves.carriesFiles && pressedWithClick(game.sound, x, y, layout.saves.importButton.rect)) {
        askForFile();  // the file arrives in a later frame: takePickedSave
        return;
    }
    if (insideButton(x, y, layout.saves.newSaveButton.rect)) {
        writeSlotRecord(recordKeepingOf(game), now);
        if (makeNewSave(game.saves, game.world.progress, game.world.helpers)) {
            startFreshRecord(recordKeepingOf(game), now);
            playEffect(game.sound, Effect::NewSave);
            game.savesPanelOpen = false;
        } else {
            playEffect(game.sound, Effect::Press);
        }
    }
}

}  // namespace

PlayLayout layoutPlayScreen(Game& game) {
    PlayLayout layout;
    const SDL_Point size = layoutSize(game.draw);
    layout.w = size.x;
    layout.h = size.y;
    const float w = static_cast<float>(layout.w);
    const float h = static_cast<float>(layout.h);
    layout.field = layoutPlayField(layout.w, layout.h, game.world.yorl.x);
    layout.pause = layoutPause(layout.w, layout.h);
    layout.saves = layoutSavesPanel(game.saves, game.savesPanelOpen, w, h);
    layout.shop = layoutShop(game.shop, w, h, game.world.progress, game.sprites);
    return layout;
}

std::array<Button, 4> topBarButtons(const Game& game, const PlayLayout& layout) {
    Button saves = layout.saves.savesButton;
    saves.label = game.savesPanelOpen ? "CLOSE" : "SAVES";
    return {shopButton(game.shop, static_cast<float>(layout.w)), layout.saves.saveButton, saves,
            layout.pause.menuButton};
}

NoticePlace playNoticePlaceOf(const Game& game, const PlayLayout& layout) {
    const float w = static_cast<float>(layout.w);
    const float h = static_cast<float>(layout.h);
    return game.shop.open        ? playNoticePlaceBeside(w, h, layout.shop.panel, kShopPanelHighestTop)
           : game.savesPanelOpen ? playNoticePlaceBeside(w, h, layout.saves.panel, kShopPanelHighestTop)
                                 : playNoticePlace(h);
}

void resumePlay(Game& game, Uint64 now) {
    resumeGame(game, now);
    game.world.frameNow = playTimeAt(game.world.clock, now);
    game.world.dt = 0.0f;
}

void escape(Game& game, Uint64 now) {
    if (game.shop.open || game.savesPanelOpen) {
        closePanels(game);
    } else if (game.world.clock.paused) {
        resumePlay(game, now);
    } else {
        pauseGame(game, now);
    }
}

void throwAt(Game& game, const PlayLayout& layout, Vec2 at) {
    throwTomato(game.world.tomatoes, layout.field.throwOrigin, at, game.world.frameNow, layout.field.yorlBox);
    notePlayerThrow(recordKeepingOf(game), !game.world.tomatoes.back().missed);
    playEffect(game.sound, Effect::PlayerThrow);
}

void press(Game& game, const PlayLayout& layout, float x, float y, bool fromMouse, Uint64 now, FrameFlags& flags) {
    if (fromMouse && pressShopScrollBar(game.shop, layout.shop, x, y)) {
        return;
    }
    if (game.world.clock.paused) {
        pressWhilePaused(game, layout, x, y, now, flags);
        return;
    }
    if (insideButton(x, y, playSpeakerRect(static_cast<float>(layout.w)))) {
        toggleSound(soundControlsOf(game));
        return;
    }
    if (pressedWithClick(game.sound, x, y, layout.pause.menuButton.rect)) {
        pauseGame(game, now);
        return;
    }
    if (pressedWithClick(game.sound, x, y, layout.saves.savesButton.rect)) {
        game.savesPanelOpen = !game.savesPanelOpen;
        return;
    }
    if (pressedWithClick(game.sound, x, y, layout.saves.saveButton.rect)) {
        if (saveGame(game.saves, game.world.progress)) {
            writeSlotRecord(recordKeepingOf(game), now);
            sayInfo(game.saves.log, "Saved slot " + std::to_string(game.saves.activeSlot) + "!");
        } else if (!game.saves.notSaving.empty()) {
            sayError(game.saves.log, game.saves.notSaving);
        }
        return;
    }
    if (game.savesPanelOpen) {
        pressSavesPanel(game, layout, x, y, now);
        return;
    }
    if (pressedWithClick(game.sound, x, y, shopButtonRect(static_cast<float>(layout.w)))) {
        game.shop.open = !game.shop.open;
        return;
    }
    if (game.shop.open) {
        const int row = shopRowAt(layout.shop, x, y);
        if (row >= 0) {
            const Progress before = game.world.progress;
            const Purchase purchase =
                buyShopRow(row, ShopPurchase{game.world.progress, game.world.helpers, game.world.frameNow,
                                             skinPicturesReady(game.sprites)});
            if (purchase.changed) {
                playEffect(game.sound, purchase.spentPoints ? Effect::Purchase : Effect::Press);
            }
            recordPurchase(purchase, game.saves, game.world.progress);
            notePurchase(recordKeepingOf(game), before, now);
        }
        return;
    }
    throwAt(game, layout, Vec2{x, y});
}
