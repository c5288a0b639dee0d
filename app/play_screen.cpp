/*
 * Runs one frame of play: it measures the elapsed time, lays out the whole screen, feeds the
 * queued events through that layout, moves the world unless paused, draws, and reports whether to
 * go on, quit or return to the title. Handlers ask to leave through flags, so the frame is still
 * drawn before its outcome is returned. Everything works on the shared Game record, where frameNow
 * and dt must be set before events and updates read them. rearmPlayClock has to run between a
 * title visit and the next frame, or the first step would count time spent on the title.
 */
#include "app/play_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/console.h"
#include "app/pause.h"
#include "game/hud.h"
#include "game/play_field.h"
#include "game/tomato_drawing.h"
#include "menus/fullscreen.h"
#include "save/save_file.h"
#include "save/save_slots.h"
#include "shop/skin_state.h"
#include "ui/text.h"

namespace {

// Everything the frame hit-tests and draws, built once from the window size before events.
struct PlayLayout {
    int w = 0;
    int h = 0;
    // Placed for Yorl's position before this frame's move; updating and drawing each lay out a
    // fresh one.
    PlayField field;
    PauseLayout pause;
    SavesPanelLayout saves;
    ShopLayout shop;
};

// Raised while handling events and read by playFrame: stopTakingEvents ends the event loop, the
// other two choose the outcome after drawing.
struct FrameFlags {
    bool quit = false;
    bool returnToTitle = false;
    bool stopTakingEvents = false;
};

PlayLayout layoutPlayScreen(Game& game) {
    PlayLayout layout;
    SDL_GetWindowSize(game.window, &layout.w, &layout.h);
    const float w = static_cast<float>(layout.w);
    const float h = static_cast<float>(layout.h);
    layout.field = layoutPlayField(layout.w, layout.h, game.yorl.yorlX);
    layout.pause = layoutPause(layout.w, layout.h);
    layout.saves = layoutSavesPanel(game.savesPanelOpen, w, h);
    layout.shop = layoutShop(game.shop, w, h, game.progress, game.sprites);
    return layout;
}

void pressWhilePaused(Game& game, const PlayLayout& layout, float x, float y, Uint64 now, FrameFlags& flags) {
    if (insideButton(x, y, layout.pause.resumeButton.rect)) {
        applyResumeStep(game, now);
        game.frameNow = now;
        // The world may still be updated later in this same frame; a zero step keeps that update
        // from adding time that passed under the pause.
        game.dt = 0.0f;
    } else if (insideButton(x, y, layout.pause.mainMenuButton.rect)) {
        saveGame(game.progress.points, game.progress.helperCount, game.progress.speedUpgrades);
        game.shop.shopScrollOffset = 0.0f;
        game.shop.shopOpen = false;
        game.savesPanelOpen = false;
        game.shop.shopScrollDragging = false;
        // Nothing here clears game.paused: rearmPlayClock reads it after the title visit and then
        // applies the resume step.
        flags.returnToTitle = true;
        flags.stopTakingEvents = true;  // what is still queued is for the title screen
    } else if (insideButton(x, y, layout.pause.quitButton.rect)) {
        flags.quit = true;
        flags.stopTakingEvents = true;
    }
}

// Expects the panel to be open. Button 0 stands for slot 1 and button 8 for slot 9. A press that
// hits no button, or a makeNewSave that returns false, leaves the panel open.
void pressSavesPanel(Game& game, const PlayLayout& layout, float x, float y) {
    for (int i = 0; i < 9; ++i) {
        if (insideButton(x, y, layout.saves.slotButtons[i].rect)) {
            selectSaveSlot(i + 1, game.progress, game.helpers, game.frameNow);
            game.savesPanelOpen = false;
            return;
        }
    }
    if (insideButton(x, y, layout.saves.newSaveButton.rect) && makeNewSave(game.progress, game.helpers)) {
        game.savesPanelOpen = false;
    }
}

// A left press or a touch, offered in a fixed order; the first taker ends its handling.
void press(Game& game, const PlayLayout& layout, float x, float y, bool fromMouse, Uint64 now, FrameFlags& flags) {
    // Mouse only, because a drag is moved and ended by mouse motion and mouse release alone; one
    // begun by a finger would have no finger event to end it.
    if (fromMouse && pressShopScrollBar(game.shop, layout.shop, x, y)) {
        return;
    }
    // While paused the press ends here even if it hits no button, so the top bar, the panels and
    // the field do not react under the overlay.
    if (game.paused) {
        pressWhilePaused(game, layout, x, y, now, flags);
        return;
    }
    if (insideButton(x, y, layout.pause.menuButton.rect)) {
        pauseGame(game, now);
        return;
    }
    if (insideButton(x, y, layout.saves.savesButton.rect)) {
        game.savesPanelOpen = !game.savesPanelOpen;
        return;
    }
    if (insideButton(x, y, layout.saves.saveButton.rect)) {
        saveGame(game.progress.points, game.progress.helperCount, game.progress.speedUpgrades);
        sayInfo("Saved slot " + std::to_string(activeSaveSlot) + "!");
        return;
    }
    // An open panel takes the press even when it misses the buttons, so a click beside it neither
    // reaches the shop nor throws a tomato. The SAVES button is tested earlier so that it can
    // still close the panel.
    if (game.savesPanelOpen) {
        pressSavesPanel(game, layout, x, y);
        return;
    }
    if (insideButton(x, y, shopButtonRect(static_cast<float>(layout.w)))) {
        game.shop.shopOpen = !game.shop.shopOpen;
        return;
    }
    // Tested after the shop button, which must stay able to close the shop. A press outside the
    // rows gives a negative row and is swallowed too.
    if (game.shop.shopOpen) {
        const int row = shopRowAt(layout.shop, x, y);
        if (row >= 0) {
            applyShopRow(row, ShopPurchase{game.progress, game.helpers, game.frameNow, game.sprites});
        }
        return;
    }
    throwTomato(game.tomatoes, layout.field.throwOrigin, Vec2{x, y}, game.frameNow, layout.field.yorlBox);
}

void handleEvent(Game& game, const PlayLayout& layout, const SDL_Event& event, Uint64 now, FrameFlags& flags) {
    switch (event.type) {
        case SDL_EVENT_QUIT:
            flags.quit = true;
            break;
        case SDL_EVENT_KEY_DOWN:
            if (event.key.key == SDLK_F11) {
                toggleFullscreen(game.window, game.fullscreen);
            }
            break;
        case SDL_EVENT_MOUSE_WHEEL:
            if (game.shop.shopOpen) {
                // A flipped wheel reports the opposite sign, so y = 1 becomes -1 and the list
                // scrolls alike under either setting.
                const float notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
                scrollShopByWheel(game.shop, notches);
            }
            break;
        case SDL_EVENT_MOUSE_MOTION:
            if (game.shop.shopScrollDragging) {
                setShopScrollFromThumb(game.shop, layout.shop, event.motion.y);
            }
            break;
        case SDL_EVENT_MOUSE_BUTTON_UP:
            if (game.shop.shopScrollDragging && event.button.button == SDL_BUTTON_LEFT) {
                game.shop.shopScrollDragging = false;
            }
            break;
        case SDL_EVENT_MOUSE_BUTTON_DOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                press(game, layout, event.button.x, event.button.y, true, now, flags);
            }
            break;
        case SDL_EVENT_FINGER_DOWN:
            // Finger positions are fractions of the window: 0.5 across a width of 960 is x = 480.
            press(game, layout, event.tfinger.x * static_cast<float>(layout.w),
                  event.tfinger.y * static_cast<float>(layout.h), false, now, flags);
            break;
        default:
            break;
    }
}

// Yorl moves first and the field is laid out again from the new yorlX, so helpers and tomatoes
// work with the box where it is now. The helpers come before the tomatoes, so whatever they add to
// the list is updated in the same frame.
void updateWorld(Game& game, const PlayLayout& layout) {
    updateYorl(game.yorl, game.frameNow, game.dt, layout.field.w, layout.field.yorlWidth, game.rng);
    const PlayField moved = layoutPlayField(layout.w, layout.h, game.yorl.yorlX);
    updateHelpers(game.helpers, game.progress.helperCount, game.progress.speedUpgrades, game.frameNow, moved,
                  game.tomatoes);
    const TomatoWorld world{game.frameNow, game.dt, moved.yorlBox, game.sprites.splatFrames};
    if (updateTomatoes(game.tomatoes, world, game.progress.points, game.yorl.lastHitAt) > 0) {
        saveGame(game.progress.points, game.progress.helperCount, game.progress.speedUpgrades);
    }
}

void drawPlayScreen(Game& game, PlayLayout& layout) {
    // layout.field dates from before updateWorld moved Yorl; drawing from it would show him one
    // step behind.
    const PlayField field = layoutPlayField(layout.w, layout.h, game.yorl.yorlX);
    SDL_SetRenderDrawColor(gRenderer, 255, 255, 255, 255);
    SDL_RenderClear(gRenderer);

    const TomatoLook look{&game.sprites, tomatoSkin, layout.w, game.frameNow};
    for (const Tomato& tomato : game.tomatoes) {
        if (tomato.missed) {
            drawTomato(tomato, look);  // misses lie behind Yorl and the kids
        }
    }
    drawYorl(game.sprites, yorlSkin, yorlIsEating(game.yorl, game.frameNow), field.yorlBox);
    drawHelpers(game.helpers, game.progress.helperCount, game.frameNow, field, helperSkin);
    for (const Tomato& tomato : game.tomatoes) {
        if (!tomato.missed) {
            drawTomato(tomato, look);
        }
    }

    // Labels show the state after this frame's clicks and points.
    const float w = static_cast<float>(layout.w);
    layout.saves.savesButton.label = game.savesPanelOpen ? "CLOSE" : "SAVES";
    const std::array<Button, 4> topBar = {shopButton(game.shop, w), layout.saves.saveButton,
                                          layout.saves.savesButton, layout.pause.menuButton};
    drawHud(game.progress, activeSaveSlot, topBar);

    if (game.savesPanelOpen) {
        drawSavesPanel(layout.saves);
    }
    if (game.shop.shopOpen) {
        labelShopRows(layout.shop, game.progress, game.sprites);
        drawShop(game.shop, layout.shop, game.progress.points);
    }
    // Drawn last so that it covers the top bar and any open panel.
    if (game.paused) {
        drawPauseOverlay(layout.pause, layout.w, layout.h);
    }
}

}  // namespace

PlayOutcome playFrame(Game& game, Uint64 now, const EventSource& nextEvent) {
    textCacheNewFrame();
    game.frameNow = now;
    const float step = static_cast<float>(now - game.lastFrameTicks) / 1000.0f;
    game.lastFrameTicks = now;
    // Milliseconds become seconds, so 16 ms gives 0.016; the cap keeps a long stall from moving
    // the world in one great leap.
    game.dt = std::min(step, kMaxFrameStep);

    PlayLayout layout = layoutPlayScreen(game);
    FrameFlags flags;
    SDL_Event event;
    // The flag is tested first: once it is set, no further event is pulled from the queue and
    // lost.
    while (!flags.stopTakingEvents && nextEvent(event)) {
        handleEvent(game, layout, event, now, flags);
    }

    // Tested after the events, so a pause or a resume counts in the frame it was pressed.
    if (!game.paused) {
        updateWorld(game, layout);
    }
    drawPlayScreen(game, layout);

    if (flags.returnToTitle) {
        return PlayOutcome::ReturnToTitle;
    }
    return flags.quit ? PlayOutcome::Quit : PlayOutcome::KeepPlaying;
}

// Called after a title visit, before enterPlay, so that time spent there does not count as play.
void rearmPlayClock(Game& game, Uint64 now) {
    if (game.paused) {
        applyResumeStep(game, now);  // the player left through MAIN MENU
    } else {
        game.lastFrameTicks = now;
        game.yorl.yorlPhaseStartedAt = now;
    }
    // Comes after both branches because the helpers are scheduled from lastFrameTicks.
    scheduleHelpers(game.helpers, game.progress.helperCount, game.lastFrameTicks);
}

void enterPlay(Game& game) {
    game.shop.shopOpen = false;
    game.savesPanelOpen = false;
    game.shop.shopScrollDragging = false;
}

// Only the helper list is emptied; helperCount stays in progress, and rearmPlayClock schedules
// from it for the next visit.
void leavePlayForTitle(Game& game) {
    saveGame(game.progress.points, game.progress.helperCount, game.progress.speedUpgrades);
    game.helpers.clear();
    game.shop.shopScrollOffset = 0.0f;
}
