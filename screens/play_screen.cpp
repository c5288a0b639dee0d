#include "screens/play_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "screens/pause.h"
#include "base/log.h"
#include "drawing/density.h"
#include "drawing/field_drawing.h"
#include "drawing/focus_ring.h"
#include "drawing/hud.h"
#include "rules/play_field.h"
#include "rules/world.h"
#include "drawing/skin_pictures.h"
#include "screens/fullscreen.h"
#include "storage/record_purchase.h"
#include "storage/save_file.h"
#include "storage/saves_folder.h"
#include "storage/save_transfer.h"
#include "screens/save_slots.h"
#include "drawing/text.h"
#include "drawing/speaker_button.h"
#include "screens/held_pictures.h"
#include "screens/play_focus.h"
#include "screens/sound_controls.h"
#include "screens/world_sounds.h"

namespace {

// Everything the frame hit-tests and draws, built once from the window size before events.
struct PlayLayout {
    int w = 0;
    int h = 0;
    PlayField field;
    PauseLayout pause;
    SavesPanelLayout saves;
    ShopLayout shop;
};

struct FrameFlags {
    bool quit = false;
    bool returnToTitle = false;
    bool stopTakingEvents = false;
};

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

// The world picks up where it stood: no time passed for it while paused.
void resumePlay(Game& game, Uint64 now) {
    resumeGame(game, now);
    game.world.frameNow = playTimeAt(game.world.clock, now);
    game.world.dt = 0.0f;
}

// Escape: an open panel closes first; otherwise it pauses, or resumes from the pause.
void escape(Game& game, Uint64 now) {
    if (game.shop.open || game.savesPanelOpen) {
        closePanels(game);
    } else if (game.world.clock.paused) {
        resumePlay(game, now);
    } else {
        pauseGame(game, now);
    }
}

void pressWhilePaused(Game& game, const PlayLayout& layout, float x, float y, Uint64 now, FrameFlags& flags) {
    if (pressedWithClick(game.sound, x, y, layout.pause.resumeButton.rect)) {
        resumePlay(game, now);
    } else if (pressedWithClick(game.sound, x, y, layout.pause.mainMenuButton.rect)) {
        saveGame(game.saves, game.world.progress);
        game.shop.scrollOffset = 0.0f;
        closePanels(game);
        flags.returnToTitle = true;
        flags.stopTakingEvents = true;  // what is still queued is for the title screen
    } else if (pressedWithClick(game.sound, x, y, layout.pause.quitButton.rect)) {
        flags.quit = true;
        flags.stopTakingEvents = true;
    }
}

void pressSavesPanel(Game& game, const PlayLayout& layout, float x, float y) {
    for (int i = 0; i < kSlotCount; ++i) {
        if (pressedWithClick(game.sound, x, y, layout.saves.slotButtons[i].rect)) {
            if (selectSaveSlot(game.saves, i + 1, game.world.progress, game.world.helpers, game.world.frameNow)) {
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
        if (makeNewSave(game.saves, game.world.progress, game.world.helpers)) {
            playEffect(game.sound, Effect::NewSave);
            game.savesPanelOpen = false;
        } else {
            playEffect(game.sound, Effect::Press);
        }
    }
}

// A throw at a point of the field: a click's, a touch's, or the aim mark's.
void throwAt(Game& game, const PlayLayout& layout, Vec2 at) {
    throwTomato(game.world.tomatoes, layout.field.throwOrigin, at, game.world.frameNow, layout.field.yorlBox);
    playEffect(game.sound, Effect::PlayerThrow);
}

// A left press or a touch, offered in a fixed order; the first taker ends its handling.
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
            sayInfo(game.saves.log, "Saved slot " + std::to_string(game.saves.activeSlot) + "!");
        } else if (!game.saves.notSaving.empty()) {
            sayError(game.saves.log, game.saves.notSaving);
        }
        return;
    }
    if (game.savesPanelOpen) {
        pressSavesPanel(game, layout, x, y);
        return;
    }
    if (pressedWithClick(game.sound, x, y, shopButtonRect(static_cast<float>(layout.w)))) {
        game.shop.open = !game.shop.open;
        return;
    }
    if (game.shop.open) {
        const int row = shopRowAt(layout.shop, x, y);
        if (row >= 0) {
            const Purchase purchase =
                buyShopRow(row, ShopPurchase{game.world.progress, game.world.helpers, game.world.frameNow,
                                             skinPicturesReady(game.sprites)});
            if (purchase.changed) {
                playEffect(game.sound, purchase.spentPoints ? Effect::Purchase : Effect::Press);
            }
            recordPurchase(purchase, game.saves, game.world.progress);
        }
        return;
    }
    throwAt(game, layout, Vec2{x, y});
}

// A touch is a fraction of the window; the screen is laid out in layout units.
SDL_FPoint fingerAt(const PlayLayout& layout, const SDL_Event& event) {
    return SDL_FPoint{event.tfinger.x * static_cast<float>(layout.w), event.tfinger.y * static_cast<float>(layout.h)};
}

std::vector<PlayFocusTarget> focusTargetsOf(const Game& game, const PlayLayout& layout) {
    const float w = static_cast<float>(layout.w);
    return playFocusTargets(layout.pause, layout.saves, layout.shop, playSpeakerRect(w), shopButtonRect(w), w,
                            static_cast<float>(layout.h), game.world.clock.paused, game.savesPanelOpen, game.shop.open);
}

// Keeps a shop row the focus moved to in the list's view, as the wheel would scroll it.
void scrollIntoView(Game& game, const PlayLayout& layout, const PlayFocusTarget& target) {
    if (target.id.target != PlayTarget::ShopRow) {
        return;
    }
    const SDL_FRect& row = target.rect;
    if (row.y < layout.shop.viewTop) {
        game.shop.scrollOffset -= layout.shop.viewTop - row.y;
    } else if (row.y + row.h > layout.shop.viewBottom) {
        game.shop.scrollOffset += row.y + row.h - layout.shop.viewBottom;
    }
    game.shop.scrollOffset = std::clamp(game.shop.scrollOffset, 0.0f, game.shop.scrollMax);
}

// A key's or a gamepad's command: the first only shows where the focus is; then the arrows and
// the D-pad move it (on the field, they move the aim mark), a press is a click on the focused
// button or a throw at the mark, Back is Escape, and Start pauses or resumes.
void padCommand(Game& game, const PlayLayout& layout, PadCommand command, Uint64 now, FrameFlags& flags) {
    if (command == PadCommand::Back) {
        escape(game, now);
        return;
    }
    if (command == PadCommand::Pause) {
        if (game.world.clock.paused) {
            resumePlay(game, now);
        } else {
            pauseGame(game, now);
        }
        return;
    }
    const std::vector<PlayFocusTarget> targets = focusTargetsOf(game, layout);
    const int at = focusedTarget(game.pad, targets);
    if (at < 0) {
        return;
    }
    game.pad.on = targets[static_cast<std::size_t>(at)].id;
    if (!game.pad.shown) {
        game.pad.shown = true;
        game.pad.aimPlaced = false;  // coming to the field, the mark starts on Yorl
        return;
    }
    const bool onField = game.pad.on.target == PlayTarget::Field;
    FocusStep step{};
    if (focusStepOf(command, step)) {
        if (onField && step != FocusStep::Next && step != FocusStep::Previous) {
            return;  // the held arrow or D-pad moves the aim mark, frame by frame
        }
        std::vector<SDL_FRect> rects;
        for (const PlayFocusTarget& target : targets) {
            rects.push_back(target.rect);
        }
        const PlayFocusTarget& next = targets[static_cast<std::size_t>(stepFocus(rects, at, step))];
        if (next.id.target == PlayTarget::Field && game.pad.on.target != PlayTarget::Field) {
            game.pad.aimPlaced = false;
        }
        game.pad.on = next.id;
        scrollIntoView(game, layout, next);
        return;
    }
    if (command != PadCommand::Press) {
        return;
    }
    if (onField) {
        moveAim(game.pad, layout.field, 0.0f);  // placed on Yorl first, if it came to the field this frame
        throwAt(game, layout, game.pad.aim);
        return;
    }
    // A click at the button's middle, on this moment's layout (a row may have scrolled into view).
    const PlayLayout current = layoutPlayScreen(game);
    for (const PlayFocusTarget& target : focusTargetsOf(game, current)) {
        if (target.id == game.pad.on) {
            press(game, current, target.rect.x + target.rect.w * 0.5f, target.rect.y + target.rect.h * 0.5f, false, now,
                  flags);
            return;
        }
    }
}

// A gamepad's stick and trigger: the left stick aims, the right trigger throws once per pull.
void padAxis(Game& game, const PlayLayout& layout, const SDL_GamepadAxisEvent& axis) {
    const float value = static_cast<float>(axis.value) / 32767.0f;
    switch (static_cast<SDL_GamepadAxis>(axis.axis)) {
        case SDL_GAMEPAD_AXIS_LEFTX:
            game.pad.stickX = value;
            break;
        case SDL_GAMEPAD_AXIS_LEFTY:
            game.pad.stickY = value;
            break;
        case SDL_GAMEPAD_AXIS_RIGHT_TRIGGER: {
            const bool held = value > 0.5f;
            const bool pulled = held && !game.pad.triggerHeld;
            game.pad.triggerHeld = held;
            if (pulled && game.pad.shown && game.pad.on.target == PlayTarget::Field && !game.world.clock.paused &&
                !game.shop.open && !game.savesPanelOpen) {
                throwAt(game, layout, game.pad.aim);
            }
            break;
        }
        default:
            break;
    }
}

// What a key or a gamepad does in play, before anything else sees the event; true when taken.
bool takePadEvent(Game& game, const PlayLayout& layout, const SDL_Event& event, Uint64 now, FrameFlags& flags) {
    switch (event.type) {
        case SDL_EVENT_MOUSE_MOTION:
        case SDL_EVENT_MOUSE_BUTTON_DOWN:
        case SDL_EVENT_FINGER_DOWN:
            game.pad.shown = false;  // the mouse or a finger: the game as a mouse player knows it
            return false;
        case SDL_EVENT_KEY_UP:
            holdDirection(game.pad, event);
            return false;
        case SDL_EVENT_GAMEPAD_BUTTON_UP:
            holdDirection(game.pad, event);
            return true;
        case SDL_EVENT_GAMEPAD_AXIS_MOTION:
            game.pad.padInUse = event.gaxis.which;
            padAxis(game, layout, event.gaxis);
            return true;
        case SDL_EVENT_GAMEPAD_REMOVED:
            // The pad in use gone in the middle of play: the game waits for the player.
            if (event.gdevice.which == game.pad.padInUse) {
                game.pad.padInUse = 0;
                game.pad.stickX = game.pad.stickY = 0.0f;
                game.pad.heldArrows = 0;
                if (!game.world.clock.paused) {
                    pauseGame(game, now);  // which closes an open panel
                }
            }
            return true;
        default:
            break;
    }
    const PadCommand command = padCommandOf(event);
    holdDirection(game.pad, event);
    if (event.type == SDL_EVENT_GAMEPAD_BUTTON_DOWN) {
        game.pad.padInUse = event.gbutton.which;
    }
    if (command == PadCommand::None) {
        return event.type == SDL_EVENT_GAMEPAD_BUTTON_DOWN;
    }
    padCommand(game, layout, command, now, flags);
    return true;
}

void handleEvent(Game& game, const PlayLayout& layout, const SDL_Event& event, Uint64 now, FrameFlags& flags) {
    if (takePadEvent(game, layout, event, now, flags)) {
        return;
    }
    switch (event.type) {
        case SDL_EVENT_QUIT:
            flags.quit = true;
            break;
        case SDL_EVENT_RENDER_TARGETS_RESET:
        case SDL_EVENT_RENDER_DEVICE_RESET:
            forgetMissLayer(game.fieldDrawing);  // the layer's pixels are gone: drawn again
            break;
        case SDL_EVENT_KEY_DOWN:
            if (event.key.key == SDLK_F11) {
                toggleFullscreen(game.window);
            } else if (event.key.key == SDLK_ESCAPE && !event.key.repeat) {
                escape(game, now);
            } else if (isSoundKey(event.key.key) && !event.key.repeat) {
                toggleSound(soundControlsOf(game));
            }
            break;
        case SDL_EVENT_MOUSE_WHEEL:
            if (game.shop.open) {
                const float notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
                scrollShopByWheel(game.shop, notches);
            }
            break;
        case SDL_EVENT_MOUSE_MOTION:
            if (game.shop.scrollDragging) {
                setShopScrollFromThumb(game.shop, layout.shop, event.motion.y);
            }
            break;
        case SDL_EVENT_MOUSE_BUTTON_UP:
            if (game.shop.scrollDragging && event.button.button == SDL_BUTTON_LEFT) {
                game.shop.scrollDragging = false;
            }
            break;
        case SDL_EVENT_MOUSE_BUTTON_DOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                press(game, layout, event.button.x, event.button.y, true, now, flags);
            }
            break;
        case SDL_EVENT_FINGER_DOWN: {
            const SDL_FPoint at = fingerAt(layout, event);
            // The shop's rows come last in the order of presses: nothing before them may want it.
            const bool rowsTakePresses = !game.world.clock.paused && !game.savesPanelOpen;
            if (!beginShopTouch(game.shopTouch, game.shop, layout.shop, rowsTakePresses, event.tfinger.fingerID, at.x,
                                at.y)) {
                press(game, layout, at.x, at.y, false, now, flags);
            }
            break;
        }
        case SDL_EVENT_FINGER_MOTION: {
            const SDL_FPoint at = fingerAt(layout, event);
            moveShopTouch(game.shopTouch, game.shop, layout.shop, event.tfinger.fingerID, at.x, at.y);
            break;
        }
        case SDL_EVENT_FINGER_UP:
        case SDL_EVENT_FINGER_CANCELED: {
            const bool canceled = event.type == SDL_EVENT_FINGER_CANCELED;
            if (const std::optional<SDL_FPoint> tap =
                    endShopTouch(game.shopTouch, game.shop, event.tfinger.fingerID, canceled)) {
                press(game, layout, tap->x, tap->y, false, now, flags);
            }
            break;
        }
        default:
            break;
    }
}

// A file the player picked for IMPORT arrives between frames, whatever shows by then.
void takePickedSave(Game& game) {
    if (const std::optional<PickedFile> picked = takePickedFile()) {
        if (importIntoActiveSlot(game.saves, *picked, game.world.progress, game.world.helpers, game.world.frameNow)) {
            playEffect(game.sound, Effect::NewSave);
            game.savesPanelOpen = false;
        }
    }
}

// The points a step scored: saved first, so that a crash between the two can never have
// announced a point the save does not hold, then a line each on the stream alone (on screen the
// counter and the rising number tell them).
void saveThenAnnounce(Game& game, const WorldStep& step) {
    if (step.pointsScored > 0) {
        saveScoringGame(game.saves, game.world.progress);
    }
    for (const std::string& line : pointLines(step.pointsBefore, step.pointsScored)) {
        sayInfo(nullptr, line);
    }
}

// A gap this long between frames is frames the platform did not give (a hidden browser tab),
// not a slow frame: the world steps through them.
constexpr Uint64 kMissedFramesAfterMs = 250;

// The frames missed before the one at `now`, stepped at once; their points are saved, then said,
// as a shown game's would have been. Nothing is drawn or heard of them.
void catchUpMissedFrames(Game& game, Uint64 now) {
    if (!game.catchUpMissedFrames || game.world.clock.paused ||
        now < game.world.clock.lastTick + kMissedFramesAfterMs) {
        return;
    }
    PlayLayout layout = layoutPlayScreen(game);
    saveThenAnnounce(game, catchUpWorld(game.world, layout.field, game.sprites.splatDelaysMs, now));
}

// The world's step, then what it did: the save, a line per point, the rising number.
void updateWorld(Game& game, PlayLayout& layout) {
    const WorldStep step = stepWorld(game.world, layout.field, game.sprites.splatDelaysMs);
    saveThenAnnounce(game, step);
    if (step.pointsScored > 0) {
        const PlayField& field = layout.field;
        const Vec2 mouth{field.yorlBox.x + field.yorlBox.w * 0.5f, field.yorlTop + field.yorlHeight * 0.3f};
        showPointsScored(game.rising, step.pointsScored, mouth, game.world.frameNow);
    }
    expireRisingPoints(game.rising, game.world.frameNow);
    for (const Effect effect : worldSounds(step)) {
        playEffect(game.sound, effect);
    }
}

void drawPlayScreen(Game& game, PlayLayout& layout, Uint64 now) {
    DrawContext& draw = game.draw;
    const PlayField& field = layout.field;  // Yorl's box moved with him in the world's step
    const FieldScene scene{game.sprites,        game.world.progress.skins, field,
                           game.world.frameNow, game.world.tomatoes,       game.world.settledMisses,
                           game.world.yorl,     game.world.helpers,        game.world.progress.helperCount};
    drawField(draw, game.fieldDrawing, scene, FieldDrawingWay::Fast);

    // Labels show the state after this frame's clicks and points.
    const float w = static_cast<float>(layout.w);
    layout.saves.savesButton.label = game.savesPanelOpen ? "CLOSE" : "SAVES";
    const std::array<Button, 4> topBar = {shopButton(game.shop, w), layout.saves.saveButton, layout.saves.savesButton,
                                          layout.pause.menuButton};
    drawRisingPoints(draw, game.rising, game.world.frameNow);
    drawHud(draw, game.world.progress, game.saves.activeSlot, notSavingShown(game.saves), topBar,
            pointsPulse(game.rising, game.world.frameNow));
    drawSpeakerButton(draw, playSpeakerRect(w), game.settings.soundOn);

    if (game.savesPanelOpen) {
        drawSavesPanel(draw, layout.saves);
    }
    if (game.shop.open) {
        labelShopRows(layout.shop, game.world.progress, game.sprites);
        drawShop(draw, game.shop, layout.shop, game.world.progress.points);
    }
    if (game.world.clock.paused) {
        drawPauseOverlay(draw, layout.pause, layout.w, layout.h);
    }
    if (game.pad.shown) {
        const std::vector<PlayFocusTarget> targets = focusTargetsOf(game, layout);
        const int at = focusedTarget(game.pad, targets);
        if (at >= 0 && targets[static_cast<std::size_t>(at)].id.target == PlayTarget::Field) {
            drawAimMark(draw, SDL_FPoint{game.pad.aim.x, game.pad.aim.y});
        } else if (at >= 0) {
            drawFocusRing(draw, targets[static_cast<std::size_t>(at)].rect);
        }
    }
    const float h = static_cast<float>(layout.h);
    const NoticePlace noticePlace =
        game.shop.open        ? playNoticePlaceBeside(w, h, layout.shop.panel, kShopPanelHighestTop)
        : game.savesPanelOpen ? playNoticePlaceBeside(w, h, layout.saves.panel, kShopPanelHighestTop)
                              : playNoticePlace(h);
    drawNotices(draw, game.notices, w, noticePlace, now);
}

}  // namespace

PlayOutcome playFrame(Game& game, Uint64 now, const EventSource& nextEvent) {
    textCacheNewFrame(game.draw);
    catchUpMissedFrames(game, now);
    game.world.dt = advanceClock(game.world.clock, now);
    game.world.frameNow = playTimeAt(game.world.clock, now);

    PlayLayout layout = layoutPlayScreen(game);
    FrameFlags flags;
    SDL_Event event;
    while (!flags.stopTakingEvents && nextEvent(event)) {
        handleEvent(game, layout, event, now, flags);
    }

    takePickedSave(game);
    if ((game.pad.shown && game.pad.on.target == PlayTarget::Field) || !game.pad.aimPlaced) {
        moveAim(game.pad, layout.field, game.world.dt);
    }
    if (!game.world.clock.paused) {
        updateWorld(game, layout);
    }
    expireNotices(game.notices, now);
    // Hidden, the world runs on (kids earn, saves are written) but nothing is drawn.
    game.frameDrawn = !windowShowsNothing(game.window);
    if (game.frameDrawn) {
        holdPicturesToDraw(game.draw, game.sprites, game.world.progress.skins);
        drawPlayScreen(game, layout, now);
    }

    if (flags.returnToTitle) {
        return PlayOutcome::ReturnToTitle;
    }
    return flags.quit ? PlayOutcome::Quit : PlayOutcome::KeepPlaying;
}

void rearmPlayClock(Game& game, Uint64 now) {
    if (game.world.clock.paused) {
        resumeGame(game, now);  // the player left through MAIN MENU
    } else {
        game.world.clock.lastTick = now;
        game.world.yorl.phaseStartedAt = playTimeAt(game.world.clock, now);
    }
    scheduleHelpers(game.world.helpers, game.world.progress.helperCount, playTimeAt(game.world.clock, now));
}

void enterPlay(Game& game) { closePanels(game); }

void leavePlayForTitle(Game& game) {
    saveGame(game.saves, game.world.progress);
    game.world.helpers.clear();
    game.shop.scrollOffset = 0.0f;
}
