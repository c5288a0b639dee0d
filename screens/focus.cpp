#include "screens/focus.h"

#include <cmath>
#include <limits>

PadCommand padCommandOf(const SDL_Event& event) {
    if (event.type == SDL_EVENT_KEY_DOWN) {
        switch (event.key.key) {
            case SDLK_UP:
                return PadCommand::Up;
            case SDLK_DOWN:
                return PadCommand::Down;
            case SDLK_LEFT:
                return PadCommand::Left;
            case SDLK_RIGHT:
                return PadCommand::Right;
            case SDLK_TAB:
                return (event.key.mod & SDL_KMOD_SHIFT) != 0 ? PadCommand::Previous : PadCommand::Next;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
            case SDLK_SPACE:
                return event.key.repeat ? PadCommand::None : PadCommand::Press;
            default:
                return PadCommand::None;
        }
    }
    if (event.type == SDL_EVENT_GAMEPAD_BUTTON_DOWN) {
        switch (static_cast<SDL_GamepadButton>(event.gbutton.button)) {
            case SDL_GAMEPAD_BUTTON_DPAD_UP:
                return PadCommand::Up;
            case SDL_GAMEPAD_BUTTON_DPAD_DOWN:
                return PadCommand::Down;
            case SDL_GAMEPAD_BUTTON_DPAD_LEFT:
                return PadCommand::Left;
            case SDL_GAMEPAD_BUTTON_DPAD_RIGHT:
                return PadCommand::Right;
            case SDL_GAMEPAD_BUTTON_RIGHT_SHOULDER:
                return PadCommand::Next;
            case SDL_GAMEPAD_BUTTON_LEFT_SHOULDER:
                return PadCommand::Previous;
            case SDL_GAMEPAD_BUTTON_SOUTH:
                return PadCommand::Press;
            case SDL_GAMEPAD_BUTTON_EAST:
                return PadCommand::Back;
            case SDL_GAMEPAD_BUTTON_START:
                return PadCommand::Pause;
            default:
                return PadCommand::None;
        }
    }
    return PadCommand::None;
}

bool focusStepOf(PadCommand command, FocusStep& step) {
    switch (command) {
        case PadCommand::Up:
            step = FocusStep::Up;
            return true;
        case PadCommand::Down:
            step = FocusStep::Down;
            return true;
        case PadCommand::Left:
            step = FocusStep::Left;
            return true;
        case PadCommand::Right:
            step = FocusStep::Right;
            return true;
        case PadCommand::Next:
            step = FocusStep::Next;
            return true;
        case PadCommand::Previous:
            step = FocusStep::Previous;
            return true;
        default:
            return false;
    }
}

int stepFocus(std::span<const SDL_FRect> targets, int from, FocusStep step) {
    const int count = static_cast<int>(targets.size());
    if (count == 0) {
        return -1;
    }
    if (from < 0 || from >= count) {
        return 0;
    }
    if (step == FocusStep::Next) {
        return (from + 1) % count;
    }
    if (step == FocusStep::Previous) {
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
            default:
                along = dx;
                across = std::fabs(dy);
                break;
        }
        if (along < 1.0f) {
            continue;
        }
        const float cost = along + 2.0f * across;
        if (cost < bestCost) {
            bestCost = cost;
            best = i;
        }
    }
    return best;
}
