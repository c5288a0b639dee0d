#include "screens/play_screen.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "base/log.h"
#include "drawing/density.h"
#include "drawing/field_drawing.h"
#include "drawing/hud.h"
#include "drawing/text.h"
#include "rules/world.h"
#include "screens/fullscreen.h"
#include "screens/held_keys.h"
#include "screens/held_pictures.h"
#include "screens/play_keys_and_pad.h"
#include "screens/play_press.h"
#include "screens/sound_controls.h"
#include "screens/world_sounds.h"
#include "storage/save_file.h"
#include "storage/save_transfer.h"

namespace {

// A touch is a fraction of the window; the screen is laid out in layout units.
SDL_FPoint fingerAt(const PlayLayout& layout, const SDL_Event& event) {
    return SDL_FPoint{event.tfinger.x * static_cast<float>(layout.w), event.tfinger.y * static_cast<float>(layout.h)};
}

// The keys the play screen answers itself; the focus's keys come first (takePadEvent).
void takeKey(Game& game, const SDL_KeyboardEvent& key, Uint64 now) {
    if (key.key == SDLK_F11) {
        toggleFullscreen(game.window);
    } else if (key.key == SDLK_ESCAPE && !key.repeat) {
        escape(game, now);
    } else if (isSoundKey(key.key) && !key.repeat) {
        toggleSound(soundControlsOf(game));
    }
}

// A finger on the shop's list swipes it, and presses a row only as a tap; anywhere else it
// presses where it comes down, as a click does.
void takeFinger(Game& game, const PlayLayout& layout, const SDL_Event& event, Uint64 now, FrameFlags& flags) {
    switch (event.type) {
        case SDL_EVENT_FINGER_DOWN: {
            const SDL_FPoint at = fingerAt(layout, event);
            // The shop's rows come last in the order of presses: nothing before them may want it.
            const bool rowsTakePresses = !game.world.clock.paused && !game.savesPanelOpen;
            if (!beginShopTouch(game.shopTouch, game.shop, layout.shop, rowsTakePresses, event.tfinger.fingerID, at.x,
                                at.y) &&
                press(game, layout, at.x, at.y, false, now, flags)) {
                holdPointerThrow(game, event, Vec2{at.x, at.y});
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

// The wheel over the open shop, and the mouse dragging its scroll bar (the press that starts a
// drag is a press like any other).
void scrollShopByMouse(Game& game, const PlayLayout& layout, const SDL_Event& event) {
    switch (event.type) {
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
        default:
            break;
    }
}

// A pointer's or a finger's move, and the wheel, change no control: they scroll the shop, whose
// rows keep this frame's places, or hide the focus. The many of them a frame may bring are not
// followed by the controls made again.
bool mayChangeControls(const SDL_Event& event) {
    return event.type != SDL_EVENT_MOUSE_MOTION && event.type != SDL_EVENT_FINGER_MOTION &&
           event.type != SDL_EVENT_MOUSE_WHEEL;
}

void handleEvent(Game& game, const PlayLayout& layout, const SDL_Event& event, Uint64 now, FrameFlags& flags) {
    followHeldThrow(game, layout, event);
    if (repeatMeansNothing(event)) {
        return;
    }
    if (takePadEvent(game, layout, event, now, flags)) {
        return;
    }
    switch (event.type) {
        case SDL_EVENT_QUIT:
            flags.quit = true;
            break;
        case SDL_EVENT_RENDER_TARGETS_RESET:
        case SDL_EVENT_RENDER_DEVICE_RESET:
            forgetFieldTextures(game.fieldDrawing);  // their pixels are gone: drawn again
            break;
        case SDL_EVENT_KEY_DOWN:
            takeKey(game, event.key, now);
            break;
        case SDL_EVENT_MOUSE_WHEEL:
        case SDL_EVENT_MOUSE_MOTION:
        case SDL_EVENT_MOUSE_BUTTON_UP:
            scrollShopByMouse(game, layout, event);
            break;
        case SDL_EVENT_MOUSE_BUTTON_DOWN:
            if (event.button.button == SDL_BUTTON_LEFT &&
                press(game, layout, event.button.x, event.button.y, true, now, flags)) {
                holdPointerThrow(game, event, Vec2{event.button.x, event.button.y});
            }
            break;
        case SDL_EVENT_FINGER_DOWN:
        case SDL_EVENT_FINGER_MOTION:
        case SDL_EVENT_FINGER_UP:
        case SDL_EVENT_FINGER_CANCELED:
            takeFinger(game, layout, event, now, flags);
            break;
        default:
            break;
    }
}

// A file the player picked for IMPORT arrives between frames, whatever shows by then.
void takePickedSave(Game& game) {
    if (const std::optional<PickedFile> picked = takePickedFile()) {
        writeSlotRecord(recordKeepingOf(game), game.world.clock.lastTick);  // read back after the import
        if (importIntoActiveSlot(game.saves, *picked, game.world.progress, game.world.helpers, game.world.frameNow)) {
            openSlotRecord(recordKeepingOf(game), game.world.clock.lastTick);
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
    if (!game.framesStopWhileHidden || game.world.clock.paused ||
        now < game.world.clock.lastTick + kMissedFramesAfterMs) {
        return;
    }
    PlayLayout layout = layoutPlayScreen(game);
    const WorldStep missed = catchUpWorld(game.world, layout.field, game.sprites.splatDelaysMs, now);
    saveThenAnnounce(game, missed);
    noteWorldStep(recordKeepingOf(game), missed, 0, now);
}

// The world's step, then what it did: the save, a line per point, the rising number.
void updateWorld(Game& game, PlayLayout& layout, Uint64 now) {
    const WorldStep step = stepWorld(game.world, layout.field, game.sprites.splatDelaysMs);
    saveThenAnnounce(game, step);
    noteWorldStep(recordKeepingOf(game), step, static_cast<Uint64>(std::lround(game.world.dt * 1000.0f)), now);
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
    refreshPlayControls(game, layout);
    const float w = static_cast<float>(layout.w);
    drawRisingPoints(draw, game.rising, game.world.frameNow);
    drawHud(draw, hudLines(game.world.progress, game.saves.activeSlot, notSavingShown(game.saves), draw.language),
            pointsPulse(game.rising, game.world.frameNow));
    drawControls(draw, layout.controls, PlayPart::TopRow, game.settings.soundOn);

    if (game.savesPanelOpen) {
        drawSavesPanel(draw, layout.saves, layout.controls);
    }
    if (game.shop.open) {
        drawShop(draw, game.shop, layout.shop, layout.controls);
    }
    if (game.world.clock.paused) {
        drawPauseOverlay(draw, layout.pause, layout.controls, layout.w, layout.h);
    }
    drawPadFocus(game, layout);
    drawNotices(draw, game.notices, w, playNoticePlaceOf(game, layout), now);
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
    int eventsTaken = 0;
    while (!flags.stopTakingEvents && nextEvent(event)) {
        handleEvent(game, layout, event, now, flags);
        if (mayChangeControls(event)) {
            refreshPlayControls(game, layout);  // the next event meets what this one did
        }
        ++eventsTaken;
    }

    takePickedSave(game);
    moveAimThisFrame(game, layout);
    repeatHeldThrow(game, layout);
    if (!game.world.clock.paused) {
        updateWorld(game, layout, now);
    }
    expireNotices(game.notices, now);
    // Hidden, the world runs on (kids earn, saves are written) but nothing is drawn; shown, a
    // frame that would look like the last one is not drawn again (screens/still_play_frame.h).
    const bool shows = !windowShowsNothing(game.window);
    std::optional<StillPlayScene> still = shows ? stillPlayScene(game, layout, eventsTaken) : std::nullopt;
    game.frameDrawn = shows && !(still && game.shownStill && *still == *game.shownStill);
    game.shownStill = std::move(still);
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

void enterPlay(Game& game) {
    closePanels(game);
    game.shownStill.reset();  // the title drew in between
}

void leavePlayForTitle(Game& game) {
    saveGame(game.saves, game.world.progress);
    writeSlotRecord(recordKeepingOf(game), game.world.clock.lastTick);
    game.world.helpers.clear();
    game.shop.scrollOffset = 0.0f;
}
