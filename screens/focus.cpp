/*
 * Turns key and gamepad events into commands, and moves the focus between button rectangles. An
 * event becomes a PadCommand through the tables, focusStepOf turns a moving command into a
 * FocusStep, and stepFocus picks the target's index. No state is kept here: the caller holds the
 * current index and passes it in.
 */
#include "screens/focus.h"

#include <cmath>
#include <limits>

namespace {

struct KeyCommand {
    SDL_Keycode key;
    PadCommand command;
};
constexpr KeyCommand kKeyCommands[] = {
    {SDLK_UP, PadCommand::Up},       {SDLK_DOWN, PadCommand::Down},    {SDLK_LEFT, PadCommand::Left},
    {SDLK_RIGHT, PadCommand::Right}, {SDLK_RETURN, PadCommand::Press}, {SDLK_KP_ENTER, PadCommand::Press},
    {SDLK_SPACE, PadCommand::Press},
};

struct ButtonCommand {
    SDL_GamepadButton button;
    PadCommand command;
};
constexpr ButtonCommand kButtonCommands[] = {
    {SDL_GAMEPAD_BUTTON_DPAD_UP, PadCommand::Up},          {SDL_GAMEPAD_BUTTON_DPAD_DOWN, PadCommand::Down},
    {SDL_GAMEPAD_BUTTON_DPAD_LEFT, PadCommand::Left},      {SDL_GAMEPAD_BUTTON_DPAD_RIGHT, PadCommand::Right},
    {SDL_GAMEPAD_BUTTON_RIGHT_SHOULDER, PadCommand::Next}, {SDL_GAMEPAD_BUTTON_LEFT_SHOULDER, PadCommand::Previous},
    {SDL_GAMEPAD_BUTTON_SOUTH, PadCommand::Press},         {SDL_GAMEPAD_BUTTON_EAST, PadCommand::Back},
    {SDL_GAMEPAD_BUTTON_START, PadCommand::Pause},
};

// What the key or gamepad button of `event` (pressed or let go) stands for in the tables.
PadCommand commandInTables(const SDL_Event& event) {
    // Presses and releases are both looked up, because directionOf reports both; padCommandOf lets
    // only presses through.
    if (event.type == SDL_EVENT_KEY_DOWN || event.type == SDL_EVENT_KEY_UP) {
        for (const KeyCommand& entry : kKeyCommands) {
            if (entry.key == event.key.key) {
                return entry.command;
            }
        }
    } else if (event.type == SDL_EVENT_GAMEPAD_BUTTON_DOWN || event.type == SDL_EVENT_GAMEPAD_BUTTON_UP) {
        for (const ButtonCommand& entry : kButtonCommands) {
            if (entry.button == event.gbutton.button) {
                return entry.command;
            }
        }
    }
    return PadCommand::None;
}

}  // namespace

PadCommand padCommandOf(const SDL_Event& event) {
    if (event.type == SDL_EVENT_KEY_DOWN) {
        // Tab is not in the table, since its command depends on Shift.
        if (event.key.key == SDLK_TAB) {
            return (event.key.mod & SDL_KMOD_SHIFT) != 0 ? PadCommand::Previous : PadCommand::Next;
        }
        const PadCommand command = commandInTables(event);
        // A held Return or Space would press again and again: only its first press counts.
        return command == PadCommand::Press && event.key.repeat ? PadCommand::None : command;
    }
    return event.type == SDL_EVENT_GAMEPAD_BUTTON_DOWN ? commandInTables(event) : PadCommand::None;
}

PadCommand directionOf(const SDL_Event& event) {
    const PadCommand command = commandInTables(event);
    // The range test relies on Up, Down, Left and Right standing together in the enum. A release
    // gives the same answer as a press, so the caller tells them apart by the event's type.
    return command >= PadCommand::Up && command <= PadCommand::Right ? command : PadCommand::None;
}

// The six moving commands stand in FocusStep's order.
static_assert(static_cast<int>(PadCommand::Previous) - static_cast<int>(PadCommand::Up) ==
              static_cast<int>(FocusStep::Previous) - static_cast<int>(FocusStep::Up));

bool focusStepOf(PadCommand command, FocusStep& step) {
    // None gives -1 and is refused, as is whatever comes after Previous; `step` is then left
    // untouched. Left gives 2, which lands on FocusStep::Left.
    const int fromUp = static_cast<int>(command) - static_cast<int>(PadCommand::Up);
    if (fromUp < 0 || command > PadCommand::Previous) {
        return false;
    }
    step = static_cast<FocusStep>(static_cast<int>(FocusStep::Up) + fromUp);
    return true;
}

int stepFocus(std::span<const SDL_FRect> targets, int from, FocusStep step) {
    const int count = static_cast<int>(targets.size());
    if (count == 0) {
        return -1;
    }
    // With no valid focus yet, such as -1, the first step lands on the first target whatever its
    // direction.
    if (from < 0 || from >= count) {
        return 0;
    }
    if (step == FocusStep::Next) {
        return (from + 1) % count;
    }
    if (step == FocusStep::Previous) {
        // Adding count keeps the sum from going negative: from 0 of 4 targets, (0 + 4 - 1) % 4 is
        // 3.
        return (from + count - 1) % count;
    }
    const auto centre = [](const SDL_FRect& r) { return SDL_FPoint{r.x + r.w * 0.5f, r.y + r.h * 0.5f}; };
    const SDL_FPoint here = centre(targets[static_cast<std::size_t>(from)]);
    int best = from;
    float bestCost = std::numeric_limits<float>::max();
    for (int i = 0; i < count; ++i) {
        if (i == from) {
            continue;
        }
        const SDL_FPoint there = centre(targets[static_cast<std::size_t>(i)]);
        const float dx = there.x - here.x;
        const float dy = there.y - here.y;
        // How far along the step's direction, and how far across it.
        float along = 0.0f;
        float across = 0.0f;
        switch (step) {
            case FocusStep::Up:
                // y grows downwards, so a target above has a negative dy.
                along = -dy;
                across = std::fabs(dx);
                break;
            case FocusStep::Down:
                along = dy;
                across = std::fabs(dx);
                break;
            case FocusStep::Left:
                along = -dx;
                across = std::fabs(dy);
                break;
            // Only Right gets here, as Next and Previous have already returned.
            default:
                along = dx;
                across = std::fabs(dy);
                break;
        }
        // Drops targets behind, and those level with this one: a neighbour in the same row is no
        // answer to Up or Down.
        if (along < 1.0f) {
            continue;
        }
        // Going down, a target 100 below and 30 aside costs 160, so one 150 straight below wins
        // with 150.
        const float cost = along + 2.0f * across;
        // On a tie the earlier target in reading order stays.
        if (cost < bestCost) {
            bestCost = cost;
            best = i;
        }
    }
    return best;
}
