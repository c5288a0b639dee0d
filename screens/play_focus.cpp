/*
 * Keeps the key and pad focus on a control from frame to frame, and moves the aim mark. The focus
 * is remembered by id and looked up anew in the frame's targets, so it survives a changed list.
 * Held directions are gathered as bits from events and turned into movement later, when the aim is
 * moved by the time passed.
 */
#include "screens/play_focus.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kArrowSpeed = 420.0f;  // layout units a second while an arrow key is held
constexpr float kStickSpeed = 900.0f;  // at a full tilt of the stick
constexpr float kStickDeadZone = 0.2f;

// A bit each in PadCommand's order of the directions (holdDirection).
enum ArrowBit : unsigned { kUp = 1, kDown = 2, kLeft = 4, kRight = 8 };
}  // namespace

std::vector<PlayFocusTarget> playFocusTargets(std::span<const PlayControl> controls) {
    std::vector<PlayFocusTarget> targets;
    for (const PlayControl& control : controls) {
        // Being shown is not asked: a shop row scrolled out of view stays a target, so the focus
        // can step to it.
        if (control.focusable) {
            targets.push_back({control.id, control.button.rect});
        }
    }
    return targets;
}

int focusedTarget(const PadPlay& pad, const std::vector<PlayFocusTarget>& targets) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].id == pad.on) {
            return static_cast<int>(i);
        }
    }
    // A panel closed under it: the button that opens that panel.
    PlayTarget opener = PlayTarget::Field;
    // The field stands for "no opener" here, and the search below is then skipped.
    switch (pad.on.target) {
        case PlayTarget::ShopRow:
            opener = PlayTarget::Shop;
            break;
        case PlayTarget::Slot:
        case PlayTarget::NewSave:
        case PlayTarget::Export:
        case PlayTarget::Import:
            opener = PlayTarget::Saves;
            break;
        case PlayTarget::Resume:
        case PlayTarget::MainMenu:
        case PlayTarget::Quit:
            opener = PlayTarget::Menu;
            break;
        default:
            break;
    }
    for (std::size_t i = 0; i < targets.size() && opener != PlayTarget::Field; ++i) {
        if (targets[i].id.target == opener) {
            return static_cast<int>(i);
        }
    }
    // With the focus left on the field when the shop opens, this gives the first shop row.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (partOf(targets[i].id.target) != PlayPart::TopRow) {
            return static_cast<int>(i);
        }
    }
    return targets.empty() ? -1 : 0;
}

void moveAim(PadPlay& pad, const PlayField& field, float dt) {
    float vx = 0.0f;
    float vy = 0.0f;
    if ((pad.heldArrows & kLeft) != 0)
        vx -= kArrowSpeed;
    if ((pad.heldArrows & kRight) != 0)
        vx += kArrowSpeed;
    if ((pad.heldArrows & kUp) != 0)
        vy -= kArrowSpeed;
    if ((pad.heldArrows & kDown) != 0)
        vy += kArrowSpeed;
    // Past the dead zone, the speed grows with the square of the tilt: fine aim near the middle.
    const float tilt = std::min(1.0f, std::hypot(pad.stickX, pad.stickY));
    if (tilt > kStickDeadZone) {
        // The share runs from 0 at the dead zone's edge to 1 at full tilt. A tilt of 0.6 gives
        // 0.5, and so a quarter of the full speed, 225.
        const float share = (tilt - kStickDeadZone) / (1.0f - kStickDeadZone);
        const float speed = kStickSpeed * share * share;
        vx += speed * pad.stickX / tilt;
        vy += speed * pad.stickY / tilt;
    }
    // Placing comes before moving, so a call with `dt` 0 just puts an unplaced mark on its
    // starting point.
    if (!pad.aimPlaced) {
        pad.aim = boxCentre(field.yorlBox);
        pad.aimPlaced = true;
    }
    pad.aim.x = std::clamp(pad.aim.x + vx * dt, 0.0f, field.w);
    pad.aim.y = std::clamp(pad.aim.y + vy * dt, kFieldTop, field.h);
}

bool holdDirection(PadPlay& pad, const SDL_Event& event) {
    const PadCommand direction = directionOf(event);
    if (direction == PadCommand::None) {
        return false;
    }
    // Right is three after Up, which gives 1 << 3, the value of kRight; the two enums must keep
    // the same order.
    const unsigned bit = 1u << (static_cast<int>(direction) - static_cast<int>(PadCommand::Up));
    const bool down = event.type == SDL_EVENT_KEY_DOWN || event.type == SDL_EVENT_GAMEPAD_BUTTON_DOWN;
    // A repeated key press sets a bit that is already set and changes nothing.
    pad.heldArrows = down ? (pad.heldArrows | bit) : (pad.heldArrows & ~bit);
    return true;
}
