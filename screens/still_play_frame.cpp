/*
 * Decides whether a play frame can be compared with the last one drawn, and if so gathers what it
 * would show. Anything that moves by itself rules the comparison out first, so the copying is done
 * only for a frame at rest.
 */
#include "screens/still_play_frame.h"

#include "drawing/hud.h"
#include "rules/yorl.h"
#include "screens/game.h"
#include "screens/play_layout.h"
#include "storage/saves_folder.h"

std::optional<StillPlayScene> stillPlayScene(const Game& game, const PlayLayout& layout, int eventsTaken) {
    const World& world = game.world;
    // One kid is enough to count as moving, even while the game is paused. An open saves panel
    // whose marks are not there yet counts too, so it goes on being drawn until they are.
    const bool moving = eventsTaken > 0 || !world.tomatoes.empty() || world.progress.helperCount > 0 ||
                        !game.rising.numbers.empty() || pointsPulse(game.rising, world.frameNow) != 0.0f ||
                        !game.notices.notices.empty() || yorlIsEating(world.yorl, world.frameNow) ||
                        game.heldThrow.by != HoldBy::Nothing || (game.savesPanelOpen && !game.slotMarks);
    if (moving) {
        return std::nullopt;
    }
    // Whatever else the play screen comes to show at rest must be added here and to the scene's
    // operator==, or a change in it would leave the old picture standing.
    StillPlayScene scene;
    scene.w = layout.w;
    scene.h = layout.h;
    scene.scale = game.draw.scale;
    scene.yorlBox = layout.field.yorlBox;
    scene.settledMisses = world.settledMisses.size();
    scene.skins = world.progress.skins;
    for (const TextLine& line : hudLines(world.progress, game.saves.activeSlot, notSavingShown(game.saves))) {
        scene.hud.push_back(line.text);
    }
    scene.paused = world.clock.paused;
    scene.shopOpen = game.shop.open;
    scene.shopScroll = game.shop.scrollOffset;
    scene.savesPanelOpen = game.savesPanelOpen;
    scene.soundOn = game.settings.soundOn;
    scene.focusShown = game.pad.shown;
    scene.focusOn = game.pad.on;
    scene.aimX = game.pad.aim.x;
    scene.aimY = game.pad.aim.y;
    scene.pointer = game.draw.pointer;
    scene.pointerDown = game.draw.pointerDown;
    return scene;
}
