/*
 * Keeps a single held throw in game.heldThrow and repeats it over time. The two hold functions
 * start it from the event that threw, followHeldThrow moves or ends it as events arrive, and
 * repeatHeldThrow throws once nextThrowAt is reached. HoldBy::Nothing is the idle state, in which
 * the latter two return at once.
 */
#include "screens/held_throw.h"

#include "screens/game.h"
#include "screens/play_layout.h"
#include "screens/play_press.h"

namespace {

// The hold's first repeat comes once it has lasted longer than a click.
void beginHold(Game& game, HeldThrow held) {
    // Counted in play time: a press at 1000 first repeats at 1340. The whole record is replaced
    // below, so a newer press takes the hold over from an older one.
    held.nextThrowAt = game.world.frameNow + kHoldBeforeRepeatMs;
    game.heldThrow = held;
}

bool byKeysOrPad(HoldBy by) { return by == HoldBy::Key || by == HoldBy::PadButton || by == HoldBy::Trigger; }

// Whether `event` lets go of what holds the throw.
bool letsGo(const HeldThrow& held, const SDL_Event& event) {
    switch (event.type) {
        case SDL_EVENT_WINDOW_FOCUS_LOST:
            return true;
        case SDL_EVENT_MOUSE_BUTTON_UP:
            return held.by == HoldBy::Mouse && event.button.button == SDL_BUTTON_LEFT;
        case SDL_EVENT_FINGER_UP:
        case SDL_EVENT_FINGER_CANCELED:
            return held.by == HoldBy::Finger && event.tfinger.fingerID == held.finger;
        case SDL_EVENT_KEY_UP:
            return held.by == HoldBy::Key && event.key.key == held.key;
        case SDL_EVENT_GAMEPAD_BUTTON_UP:
            return held.by == HoldBy::PadButton && event.gbutton.which == held.pad && event.gbutton.button == held.button;
        case SDL_EVENT_GAMEPAD_AXIS_MOTION:
            // A trigger is an axis and has no release event of its own, so a value of 16383 or
            // less, about half way, counts as letting go.
            return held.by == HoldBy::Trigger && event.gaxis.which == held.pad &&
                   event.gaxis.axis == SDL_GAMEPAD_AXIS_RIGHT_TRIGGER && event.gaxis.value <= 32767 / 2;
        case SDL_EVENT_GAMEPAD_REMOVED:
            // This leaves PadButton and Trigger, the holds that fill in `pad`; unplugging a
            // different pad does not end them.
            return byKeysOrPad(held.by) && held.by != HoldBy::Key && event.gdevice.which == held.pad;
        default:
            return false;
    }
}

}  // namespace

void holdKeyOrPadThrow(Game& game, const SDL_Event& event) {
    // `at` is left at its default, because repeats of these holds aim at game.pad.aim instead.
    HeldThrow held;
    switch (event.type) {
        case SDL_EVENT_KEY_DOWN:
            held.by = HoldBy::Key;
            held.key = event.key.key;
            break;
        case SDL_EVENT_GAMEPAD_BUTTON_DOWN:
            held.by = HoldBy::PadButton;
            held.pad = event.gbutton.which;
            held.button = event.gbutton.button;
            break;
        // Neither the axis nor its value is checked here, so the caller must pass only the motion
        // that threw.
        case SDL_EVENT_GAMEPAD_AXIS_MOTION:
            held.by = HoldBy::Trigger;
            held.pad = event.gaxis.which;
            break;
        default:
            return;
    }
    beginHold(game, held);
}

void holdPointerThrow(Game& game, const SDL_Event& event, Vec2 at) {
    if (!game.settings.holdToThrow) {
        return;  // off: a held button or finger throws once, as a click does
    }
    HeldThrow held;
    held.at = at;
    if (event.type == SDL_EVENT_MOUSE_BUTTON_DOWN) {
        held.by = HoldBy::Mouse;
    } else if (event.type == SDL_EVENT_FINGER_DOWN) {
        held.by = HoldBy::Finger;
        held.finger = event.tfinger.fingerID;
    } else {
        return;
    }
    beginHold(game, held);
}

void followHeldThrow(Game& game, const PlayLayout& layout, const SDL_Event& event) {
    HeldThrow& held = game.heldThrow;
    if (held.by == HoldBy::Nothing) {
        return;
    }
    if (letsGo(held, event)) {
        letGoOfThrow(held);
    } else if (event.type == SDL_EVENT_MOUSE_MOTION && held.by == HoldBy::Mouse) {
        held.at = Vec2{event.motion.x, event.motion.y};
    } else if (event.type == SDL_EVENT_FINGER_MOTION && held.by == HoldBy::Finger &&
               event.tfinger.fingerID == held.finger) {
        // SDL gives a finger's position as a fraction of the window, so x = 0.25 on a layout 800
        // wide becomes 200.
        held.at = Vec2{event.tfinger.x * static_cast<float>(layout.w), event.tfinger.y * static_cast<float>(layout.h)};
    }
}

void repeatHeldThrow(Game& game, const PlayLayout& layout) {
    HeldThrow& held = game.heldThrow;
    if (held.by == HoldBy::Nothing) {
        return;
    }
    // For keys and pads the focus must be both shown and on the field; a focus that has hidden
    // itself ends the hold too.
    const bool keysOffTheField = byKeysOrPad(held.by) && !(game.pad.shown && game.pad.on.target == PlayTarget::Field);
    if (game.world.clock.paused || game.shop.open || game.savesPanelOpen || keysOffTheField) {
        letGoOfThrow(held);
        return;
    }
    // If a throw is due at 1340 and the frame comes at 1350, the next is due at 1465, which keeps
    // the pace steady. If the frame comes only at 1500, 1465 has already passed, so the next is
    // due at 1625 and the missed throw is dropped.
    const Uint64 now = game.world.frameNow;
    if (now < held.nextThrowAt) {
        return;
    }
    // One throw a frame at most, and a late frame is not made up for: the next is a period on.
    held.nextThrowAt = held.nextThrowAt + kHeldThrowPeriodMs > now ? held.nextThrowAt + kHeldThrowPeriodMs
                                                                    : now + kHeldThrowPeriodMs;
    const Vec2 at = byKeysOrPad(held.by) ? game.pad.aim : held.at;
    // The hold goes on, but this turn is spent because nextThrowAt has already moved; once the
    // pointer leaves the button, throwing resumes at the next due time.
    if (!byKeysOrPad(held.by) && controlAt(layout.controls, at.x, at.y) != nullptr) {
        return;  // the pointer held over a button: a throw there would land under it
    }
    throwAt(game, layout, at);
}
