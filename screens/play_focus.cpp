#include "screens/play_focus.h"

#include <algorithm>
#include <cmath>

#include "screens/pause.h"

namespace {
// Below the top row's buttons, where the field begins for the aim.
constexpr float kFieldTop = 60.0f;
constexpr float kArrowSpeed = 420.0f;  // layout units a second while an arrow key is held
constexpr float kStickSpeed = 900.0f;  // at a full tilt of the stick
// Tilts up to this share of the full range count as no tilt, so a stick that does not rest exactly
// at zero leaves the aim mark still.
constexpr float kStickDeadZone = 0.2f;

// A bit each in PadCommand's order of the directions (holdDirection).
enum ArrowBit : unsigned { kUp = 1, kDown = 2, kLeft = 4, kRight = 8 };
}  // namespace

std::vector<PlayFocusTarget> playFocusTargets(const PauseLayout& pause, const SavesPanelLayout& saves,
                                              const ShopLayout& shop, const SDL_FRect& speaker,
                                              const SDL_FRect& shopButton, float windowWidth, float windowHeight,
                                              bool paused, bool savesOpen, bool shopOpen) {
    std::vector<PlayFocusTarget> targets;
    // The pause hides everything else from the focus, so its buttons are the whole list.
    if (paused) {
        targets.push_back({{PlayTarget::Resume}, pause.resumeButton.rect});
        targets.push_back({{PlayTarget::MainMenu}, pause.mainMenuButton.rect});
        targets.push_back({{PlayTarget::Quit}, pause.quitButton.rect});
        return targets;
    }
    // These five come first whenever play is not paused; focusedTarget counts on there being
    // exactly five.
    targets.push_back({{PlayTarget::Speaker}, speaker});
    targets.push_back({{PlayTarget::Save}, saves.saveButton.rect});
    targets.push_back({{PlayTarget::Saves}, saves.savesButton.rect});
    targets.push_back({{PlayTarget::Menu}, pause.menuButton.rect});
    targets.push_back({{PlayTarget::Shop}, shopButton});
    // With both panels open the save slots win, the same order in which press offers them a click.
    if (savesOpen) {
        for (int i = 0; i < kSlotCount; ++i) {
            // Slots are numbered from 1, as selectSaveSlot takes them, while the button array
            // starts at 0.
            targets.push_back({{PlayTarget::Slot, i + 1}, saves.slotButtons[static_cast<std::size_t>(i)].rect});
        }
        targets.push_back({{PlayTarget::NewSave}, saves.newSaveButton.rect});
        if (saves.carriesFiles) {
            targets.push_back({{PlayTarget::Export}, saves.exportButton.rect});
            targets.push_back({{PlayTarget::Import}, saves.importButton.rect});
        }
    } else if (shopOpen) {
        for (int k = 0; k < kShopRowCount; ++k) {
            targets.push_back({{PlayTarget::ShopRow, k}, shop.rows[static_cast<std::size_t>(k)].rect});
        }
    } else {
        targets.push_back({{PlayTarget::Field}, SDL_FRect{0.0f, kFieldTop, windowWidth, windowHeight - kFieldTop}});
    }
    return targets;
}

int focusedTarget(const PadPlay& pad, const std::vector<PlayFocusTarget>& targets) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // The number has to match too: slot 2 is not found in slot 3.
        if (targets[i].id == pad.on) {
            return static_cast<int>(i);
        }
    }
    // A panel closed under it: the button that opens that panel.
    PlayTarget opener = PlayTarget::Field;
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
    // Field stands for "no opener" here and skips the search. The opener is matched by kind alone,
    // as its number plays no part.
    for (std::size_t i = 0; i < targets.size() && opener != PlayTarget::Field; ++i) {
        if (targets[i].id.target == opener) {
            return static_cast<int>(i);
        }
    }
    // The first after the top row's five: the open panel's first button, or the field.
    if (targets.size() > 5) {
        // Index 5 follows the top row's 0 to 4. If the focus was on the field and the shop opens,
        // this gives the first shop row; if the game is paused instead, the list has three entries
        // and the result below is 0, RESUME.
        return 5;
    }
    return targets.empty() ? -1 : 0;
}

// Arrows and stick add up, and opposite arrows cancel out. A `dt` of 0 moves nothing but still
// places the mark, which padCommand uses just before a throw.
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
        // Rescaled so that speed starts from 0 at the edge of the dead zone instead of jumping. A
        // tilt of 0.6 gives a share of 0.5 and a speed of 900 * 0.25 = 225 units a second.
        // Dividing by the tilt below leaves the direction; it is above 0.2 here, so never zero.
        const float share = (tilt - kStickDeadZone) / (1.0f - kStickDeadZone);
        const float speed = kStickSpeed * share * share;
        vx += speed * pad.stickX / tilt;
        vy += speed * pad.stickY / tilt;
    }
    if (!pad.aimPlaced) {
        pad.aim = boxCentre(field.yorlBox);
        pad.aimPlaced = true;
    }
    // Clamped on every call, so a mark left outside by a shrunken window comes back in. std::clamp
    // needs field.h to be no less than kFieldTop.
    pad.aim.x = std::clamp(pad.aim.x + vx * dt, 0.0f, field.w);
    pad.aim.y = std::clamp(pad.aim.y + vy * dt, kFieldTop, field.h);
}

bool holdDirection(PadPlay& pad, const SDL_Event& event) {
    const PadCommand direction = directionOf(event);
    if (direction == PadCommand::None) {
        return false;
    }
    // Up gives 1 << 0 = 1 and Right gives 1 << 3 = 8, matching ArrowBit only while PadCommand
    // lists Up, Down, Left and Right in a row.
    const unsigned bit = 1u << (static_cast<int>(direction) - static_cast<int>(PadCommand::Up));
    const bool down = event.type == SDL_EVENT_KEY_DOWN || event.type == SDL_EVENT_GAMEPAD_BUTTON_DOWN;
    // Setting or clearing a bit can be repeated without harm, so key repeats need no filter.
    pad.heldArrows = down ? (pad.heldArrows | bit) : (pad.heldArrows & ~bit);
    return true;
}
