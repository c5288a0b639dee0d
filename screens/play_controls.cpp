/*
 * Answers questions about the frame's control list: which part a control belongs to, where a top
 * row button stands, and which control has an id or lies under a point. The drawing goes through
 * the same list one part at a time.
 */
#include "screens/play_controls.h"

#include "drawing/speaker_button.h"

PlayPart partOf(PlayTarget target) {
    for (const TopRowButton& button : kTopRow) {
        if (button.target == target) {
            return PlayPart::TopRow;
        }
    }
    // The top row was settled from its table above; a target named in neither place counts as the
    // field.
    switch (target) {
        case PlayTarget::Slot:
        case PlayTarget::NewSave:
        case PlayTarget::Export:
        case PlayTarget::Import:
            return PlayPart::SavesPanel;
        case PlayTarget::ShopRow:
            return PlayPart::Shop;
        case PlayTarget::Resume:
        case PlayTarget::MainMenu:
        case PlayTarget::Quit:
            return PlayPart::Pause;
        default:
            break;
    }
    return PlayPart::Field;
}

SDL_FRect topRowRect(PlayTarget target, float windowWidth) {
    for (const TopRowButton& button : kTopRow) {
        if (button.target == target) {
            // In a window 800 wide, SAVE runs from 320 to 420.
            return SDL_FRect{windowWidth - button.fromRight, 12.0f, button.width, 44.0f};
        }
    }
    return SDL_FRect{};
}

const PlayControl* findControl(std::span<const PlayControl> controls, PlayFocusId id) {
    for (const PlayControl& control : controls) {
        // Target and number must both match, so shop row 2 is not found as row 3. The pointer
        // leads into the caller's list and lasts no longer than it.
        if (control.id == id) {
            return &control;
        }
    }
    return nullptr;
}

const PlayControl* controlAt(std::span<const PlayControl> controls, float x, float y) {
    for (const PlayControl& control : controls) {
        // A greyed control is still found, as `enabled` is not asked here.
        if (control.pressable && insideButton(x, y, control.button.rect)) {
            return &control;
        }
    }
    return nullptr;
}

void drawControls(DrawContext& draw, std::span<const PlayControl> controls, PlayPart part, bool soundOn) {
    for (const PlayControl& control : controls) {
        if (!control.shown || partOf(control.id.target) != part) {
            continue;
        }
        if (control.id.target == PlayTarget::Speaker) {
            drawSpeakerButton(draw, control.button.rect, soundOn);
        } else {
            drawButton(draw, control.button, control.enabled);
        }
    }
}
