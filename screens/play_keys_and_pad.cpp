#include "screens/play_keys_and_pad.h"

#include <algorithm>

#include "drawing/focus_ring.h"
#include "screens/focus.h"
#include "screens/held_throw.h"

namespace {

// A key's or a gamepad's command: the first only shows where the focus is; then the arrows and
// the D-pad move it (on the field, they move the aim mark), a press is a click on the focused
// button or a throw at the mark, Back is Escape, and Start pauses or resumes. True for a throw.
bool padCommand(Game& game, const PlayLayout& layout, PadCommand command, Uint64 now, FrameFlags& flags) {
    if (command == PadCommand::Back) {
        escape(game, now);
        return false;
    }
    if (command == PadCommand::Pause) {
        if (game.world.clock.paused) {
            resumePlay(game, now);
        } else {
            pauseGame(game, now);
        }
        return false;
    }
    const std::vector<PlayFocusTarget> targets = playFocusTargets(layout.controls);
    const int at = focusedTarget(game.pad, targets);
    if (at < 0) {
        return false;
    }
    game.pad.on = targets[static_cast<std::size_t>(at)].id;
    if (!game.pad.shown) {
        game.pad.shown = true;
        game.pad.aimPlaced = false;  // coming to the field, the mark starts on Yorl
        return false;
    }
    const bool onField = game.pad.on.target == PlayTarget::Field;
    FocusStep step{};
    if (focusStepOf(command, step)) {
        if (onField && step != FocusStep::Next && step != FocusStep::Previous) {
            return false;  // the held arrow or D-pad moves the aim mark, frame by frame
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
        if (next.id.target == PlayTarget::ShopRow) {
            scrollRowIntoView(game.shop, layout.shop, next.id.n);
        }
        return false;
    }
    if (command != PadCommand::Press) {
        return false;
    }
    if (onField) {
        moveAim(game.pad, layout.field, 0.0f);  // placed on Yorl first, if it came to the field this frame
        throwAt(game, layout, game.pad.aim);
        return true;
    }
    // The focused control's press, on this moment's layout (a row may have scrolled into view).
    const PlayLayout current = layoutPlayScreen(game);
    if (const PlayControl* control = findControl(current.controls, game.pad.on)) {
        pressControl(game, *control, now, flags);
    }
    return false;
}

// A gamepad's stick and trigger: the left stick aims, the right trigger throws on its pull and, held, keeps
// throwing (screens/held_throw.h).
void padAxis(Game& game, const PlayLayout& layout, const SDL_Event& event) {
    const SDL_GamepadAxisEvent& axis = event.gaxis;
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
                holdKeyOrPadThrow(game, event);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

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
            padAxis(game, layout, event);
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
    if (padCommand(game, layout, command, now, flags)) {
        holdKeyOrPadThrow(game, event);  // Space, Return or A held keeps throwing at the mark
    }
    return true;
}

void moveAimThisFrame(Game& game, const PlayLayout& layout) {
    if ((game.pad.shown && game.pad.on.target == PlayTarget::Field) || !game.pad.aimPlaced) {
        moveAim(game.pad, layout.field, game.world.dt);
    }
}

void drawPadFocus(Game& game, const PlayLayout& layout) {
    if (!game.pad.shown) {
        return;
    }
    const std::vector<PlayFocusTarget> targets = playFocusTargets(layout.controls);
    const int at = focusedTarget(game.pad, targets);
    if (at >= 0 && targets[static_cast<std::size_t>(at)].id.target == PlayTarget::Field) {
        drawAimMark(game.draw, SDL_FPoint{game.pad.aim.x, game.pad.aim.y});
    } else if (at >= 0) {
        drawFocusRing(game.draw, targets[static_cast<std::size_t>(at)].rect);
    }
}
