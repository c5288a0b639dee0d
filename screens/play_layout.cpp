#include "screens/play_layout.h"

#include "drawing/density.h"
#include "drawing/palette.h"
#include "storage/hand_carried_files.h"
#include "storage/lasting_storage.h"

namespace {

// SAVES and SHOP say CLOSE while their panel is open.
bool panelOpen(const Game& game, PlayTarget target) {
    return target == PlayTarget::Saves ? game.savesPanelOpen : target == PlayTarget::Shop && game.shop.open;
}

// The save-slot panel's marks are asked of the disk when it opens and when the active slot
// changes under it; a press on the panel forgets them too (screens/play_press.cpp).
void markSlotsWhileOpen(Game& game) {
    if (!game.savesPanelOpen) {
        game.slotMarks.reset();
    } else if (!game.slotMarks || game.slotMarks->activeSlot != game.saves.activeSlot) {
        game.slotMarks = markSlots(game.saves);
    }
}

// The pause's overlay covers the row; the open save slots take every press SHOP would.
void addTopRow(std::vector<PlayControl>& controls, const Game& game, float windowWidth) {
    const bool paused = game.world.clock.paused;
    for (const TopRowButton& button : kTopRow) {
        const PlayTarget target = button.target;
        const bool open = button.labelWhileOpen != TextId::None && panelOpen(game, target);
        PlayControl control{{target}, Button{topRowRect(target, windowWidth),
                                             words(open ? button.labelWhileOpen : button.label, game.draw.language)}};
        control.focusable = !paused;
        control.pressable = !paused && !(target == PlayTarget::Shop && game.savesPanelOpen);
        controls.push_back(std::move(control));
    }
}

// The rows in the list's view are drawn; under an open save-slot panel they take nothing.
void addShopRows(std::vector<PlayControl>& controls, const ShopLayout& shop, bool savesOpen) {
    for (int k = 0; k < kShopRowCount; ++k) {
        const std::size_t row = static_cast<std::size_t>(k);
        const bool inView = shopRowVisible(shop, k);
        PlayControl control{{PlayTarget::ShopRow, k}, shop.rows[row], shop.rowEnabled[row]};
        control.shown = inView;
        control.focusable = !savesOpen;
        control.pressable = inView && !savesOpen;
        controls.push_back(std::move(control));
    }
}

std::vector<PlayControl> playControls(const Game& game, const PlayLayout& layout) {
    const bool paused = game.world.clock.paused;
    const bool savesOpen = game.savesPanelOpen;
    const bool shopOpen = game.shop.open;
    std::vector<PlayControl> controls;
    addTopRow(controls, game, static_cast<float>(layout.w));
    const std::size_t panelFrom = controls.size();
    if (savesOpen && game.slotMarks) {
        addSavesPanelButtons(controls, layout.saves, *game.slotMarks, game.draw.language);
    }
    if (shopOpen) {
        addShopRows(controls, layout.shop, savesOpen);
    }
    if (paused) {
        for (std::size_t i = panelFrom; i < controls.size(); ++i) {
            controls[i].focusable = controls[i].pressable = false;
        }
        addPauseButtons(controls, layout.pause, game.draw.language);
    }
    if (!paused && !savesOpen && !shopOpen) {
        // The field takes the focus, for the aim mark; a press on it is a throw (screens/play_press.h).
        const float w = static_cast<float>(layout.w);
        const float h = static_cast<float>(layout.h);
        PlayControl field{{PlayTarget::Field}, Button{SDL_FRect{0.0f, kFieldTop, w, h - kFieldTop}, ""}};
        field.shown = false;
        field.pressable = false;
        controls.push_back(std::move(field));
    }
    return controls;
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
    layout.pause = layoutPause(layout.w, layout.h, game.draw.language);
    layout.saves = layoutSavesPanel(w, h, filesCarriedByHand(), game.draw.language);
    if (layout.saves.carriesFiles && game.savesPanelOpen) {
        // Asked of the page only while the panel shows.
        const SDL_FRect& panel = layout.saves.panel;
        layout.saves.storageNote = TextLine{panel.x, panel.y + panel.h + 8.0f,
                                            words(lastingStorageNote(), game.draw.language), kSlotsFooterText};
    }
    layout.shop = layoutShop(game.shop, w, h, game.world.progress, game.sprites, game.draw.language);
    markSlotsWhileOpen(game);
    layout.controls = playControls(game, layout);
    return layout;
}

void refreshPlayControls(Game& game, PlayLayout& layout) {
    labelShopRows(layout.shop, game.world.progress, game.sprites, game.draw.language);
    markSlotsWhileOpen(game);
    layout.controls = playControls(game, layout);
}

NoticePlace playNoticePlaceOf(const Game& game, const PlayLayout& layout) {
    const float w = static_cast<float>(layout.w);
    const float h = static_cast<float>(layout.h);
    return game.shop.open        ? playNoticePlaceBeside(w, h, layout.shop.panel, kShopPanelHighestTop)
           : game.savesPanelOpen ? playNoticePlaceBeside(w, h, layout.saves.panel, kShopPanelHighestTop)
                                 : playNoticePlace(h);
}
