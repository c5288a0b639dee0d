/*
 * Turns a press on the play screen into its effect on the game. press() resolves a point to the
 * shop's scroll bar, a control or a throw, and pressControl() passes a control to the handler of
 * its part. The handlers change the shared Game directly, while quitting and going to the title
 * are only flagged in FrameFlags, for playFrame() to act on once its frame is finished.
 */
#include "screens/play_press.h"

#include <string>

#include "base/log.h"
#include "drawing/skin_pictures.h"
#include "rules/world.h"
#include "screens/sound_controls.h"
#include "storage/record_purchase.h"
#include "storage/save_file.h"
#include "storage/save_transfer.h"
#include "storage/saves_folder.h"

namespace {

// The press's click: every control but the speaker, NEW SAVE and the shop's rows, which answer
// with a sound of their own.
bool clicks(PlayTarget target) {
    return target != PlayTarget::Speaker && target != PlayTarget::NewSave && target != PlayTarget::ShopRow;
}

void save(Game& game, Uint64 now) {
    if (saveGame(game.saves, game.world.progress)) {
        writeSlotRecord(recordKeepingOf(game), now);
        sayInfo(game.saves.log, Message{TextId::SavedSlot, {{"slot", std::to_string(game.saves.activeSlot)}}});
    } else if (!game.saves.notSaving.empty()) {
        sayNotSaving(game.saves);
    }
}

void newSave(Game& game, Uint64 now) {
    // startFreshRecord() replaces the record in memory, so counts not yet on the disk are written
    // while the old slot is still the active one.
    writeSlotRecord(recordKeepingOf(game), now);
    if (makeNewSave(game.saves, game.world.progress, game.world.helpers)) {
        startFreshRecord(recordKeepingOf(game), now);
        playEffect(game.sound, Effect::NewSave);
        game.savesPanelOpen = false;
    } else {
        // clicks() leaves NEW SAVE out, so a refusal gives the plain click here, and the panel
        // stays open.
        playEffect(game.sound, Effect::Press);
    }
}

void buyRow(Game& game, int row, Uint64 now) {
    // The purchase changes the progress in place; notePurchase() needs this copy to count the
    // difference, and does nothing when the two are equal.
    const Progress before = game.world.progress;
    const Purchase purchase = buyShopRow(row, ShopPurchase{game.world.progress, game.world.helpers, game.world.frameNow,
                                                           skinPicturesReady(game.sprites)});
    if (purchase.changed) {
        playEffect(game.sound, purchase.spentPoints ? Effect::Purchase : Effect::Press);
    }
    recordPurchase(purchase, game.saves, game.world.progress);
    notePurchase(recordKeepingOf(game), before, now);
}

// The clock is left paused: rearmPlayClock() resumes it when play is entered again. The rest of
// the current frame still runs before playFrame() returns.
void backToTitle(Game& game, Uint64 now, FrameFlags& flags) {
    saveGame(game.saves, game.world.progress);
    writeSlotRecord(recordKeepingOf(game), now);
    game.shop.scrollOffset = 0.0f;
    closePanels(game);
    flags.returnToTitle = true;
    flags.stopTakingEvents = true;  // what is still queued is for the title screen
}

void pressTopRow(Game& game, PlayTarget target, Uint64 now) {
    switch (target) {
        case PlayTarget::Speaker:
            toggleSound(soundControlsOf(game));
            break;
        case PlayTarget::Save:
            save(game, now);
            break;
        case PlayTarget::Saves:
            game.savesPanelOpen = !game.savesPanelOpen;
            break;
        case PlayTarget::Menu:
            pauseGame(game, now);
            break;
        case PlayTarget::Shop:
            game.shop.open = !game.shop.open;
            break;
        default:
            break;
    }
}

void pressSavesPanel(Game& game, PlayFocusId id, Uint64 now) {
    if (id.target == PlayTarget::Slot) {
        writeSlotRecord(recordKeepingOf(game), now);  // the slot being left keeps its record
        // openSlotRecord() must follow the switch, since it reads the record of the slot then
        // active. A refused switch keeps the panel open and the record in memory.
        if (selectSaveSlot(game.saves, id.n, game.world.progress, game.world.helpers, game.world.frameNow)) {
            openSlotRecord(recordKeepingOf(game), now);
            game.savesPanelOpen = false;
        }
    } else if (id.target == PlayTarget::NewSave) {
        newSave(game, now);
    } else if (id.target == PlayTarget::Export) {
        exportActiveSlot(game.saves, game.world.progress);
    } else if (id.target == PlayTarget::Import) {
        askForFile();  // the file arrives in a later frame: takePickedSave
    }
}

void pressPause(Game& game, PlayTarget target, Uint64 now, FrameFlags& flags) {
    if (target == PlayTarget::Resume) {
        resumePlay(game, now);
    } else if (target == PlayTarget::MainMenu) {
        backToTitle(game, now, flags);
    } else if (target == PlayTarget::Quit) {
        flags.quit = true;
        flags.stopTakingEvents = true;
    }
}

}  // namespace

void resumePlay(Game& game, Uint64 now) {
    resumeGame(game, now);
    // The frame's time was taken while the clock was still paused, so it is taken again after the
    // resume. With dt at zero, the world's step later in this same frame adds no elapsed time.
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
    // back() is the tomato just thrown, already judged a hit or a miss, so nothing may be added to
    // the list between the two calls.
    notePlayerThrow(recordKeepingOf(game), !game.world.tomatoes.back().missed);
    playEffect(game.sound, Effect::PlayerThrow);
}

void pressControl(Game& game, const PlayControl& control, Uint64 now, FrameFlags& flags) {
    if (!control.pressable) {
        return;
    }
    if (clicks(control.id.target)) {
        playEffect(game.sound, Effect::Press);
    }
    switch (partOf(control.id.target)) {
        case PlayPart::TopRow:
            pressTopRow(game, control.id.target, now);
            break;
        case PlayPart::SavesPanel:
            game.slotMarks.reset();  // what the press changed on the disk is asked again
            pressSavesPanel(game, control.id, now);
            break;
        case PlayPart::Shop:
            buyRow(game, control.id.n, now);
            break;
        case PlayPart::Pause:
            pressPause(game, control.id.target, now, flags);
            break;
        case PlayPart::Field:
            break;  // the aim mark's throw is the pad's own (screens/play_keys_and_pad.cpp)
    }
}

bool press(Game& game, const PlayLayout& layout, float x, float y, bool fromMouse, Uint64 now, FrameFlags& flags) {
    if (fromMouse && pressShopScrollBar(game.shop, layout.shop, x, y)) {
        return false;
    }
    // Whatever control is found takes the press, even one that pressControl() ignores: false keeps
    // the caller from holding a throw, and none goes through to the field.
    if (const PlayControl* control = controlAt(layout.controls, x, y)) {
        pressControl(game, *control, now, flags);
        return false;
    }
    if (game.world.clock.paused || game.savesPanelOpen || game.shop.open) {
        return false;  // the overlay or the open panel takes the press
    }
    throwAt(game, layout, Vec2{x, y});
    return true;
}
