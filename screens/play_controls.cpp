#include "screens/play_controls.h"

#include "drawing/speaker_button.h"

namespace {

struct TopRowPlace {
    PlayTarget target;
    float fromRight;  // the left edge's distance from the window's right edge
    float width;
};
constexpr TopRowPlace kTopRowPlaces[] = {{PlayTarget::Speaker, 534.0f, kSpeakerButtonSize},
                                         {PlayTarget::Save, 480.0f, 100.0f},
                                         {PlayTarget::Saves, 370.0f, 100.0f},
                                         {PlayTarget::Menu, 260.0f, 100.0f},
                                         {PlayTarget::Shop, 150.0f, 135.0f}};

}  // namespace

PlayPart partOf(PlayTarget target) {
    switch (target) {
        case PlayTarget::Speaker:
        case PlayTarget::Save:
        case PlayTarget::Saves:
        case PlayTarget::Menu:
        case PlayTarget::Shop:
            return PlayPart::TopRow;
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
        case PlayTarget::Field:
            break;
    }
    return PlayPart::Field;
}

SDL_FRect topRowRect(PlayTarget target, float windowWidth) {
    for (const TopRowPlace& place : kTopRowPlaces) {
        if (place.target == target) {
            return SDL_FRect{windowWidth - place.fromRight, 12.0f, place.width, 44.0f};
        }
    }
    return SDL_FRect{};
}

const PlayControl* findControl(std::span<const PlayControl> controls, PlayFocusId id) {
    for (const PlayControl& control : controls) {
        if (control.id == id) {
            return &control;
        }
    }
    return nullptr;
}

const PlayControl* controlAt(std::span<const PlayControl> controls, float x, float y) {
    for (const PlayControl& control : controls) {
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
