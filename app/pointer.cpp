/*
 * Turns finger events and the mouse state into the one pointer that drawing reads. followTouch
 * records touches as events arrive, and trackPointer then lets a touch win over the mouse. Both
 * end in layout units: a finger at 0.5 across a layout 960 wide is at 480.
 */
#include "app/pointer.h"

void followTouch(Pointer& pointer, const SDL_Event& event, SDL_Point layout) {
    if (event.type == SDL_EVENT_FINGER_DOWN || event.type == SDL_EVENT_FINGER_MOTION) {
        pointer.touching = true;
        pointer.touchAt =
            SDL_FPoint{event.tfinger.x * static_cast<float>(layout.x), event.tfinger.y * static_cast<float>(layout.y)};
    } else if (event.type == SDL_EVENT_FINGER_UP || event.type == SDL_EVENT_FINGER_CANCELED) {
        pointer.touching = false;
    }
}

SDL_FPoint inLayoutUnits(SDL_Renderer* renderer, float x, float y) {
    SDL_FPoint at{x, y};
    SDL_RenderCoordinatesFromWindow(renderer, x, y, &at.x, &at.y);
    return at;
}

void trackPointer(DrawContext& draw, const Pointer& pointer, SDL_Window* window) {
    if (pointer.touching) {
        draw.pointer = pointer.touchAt;
        draw.pointerDown = true;
        return;
    }
    float x = 0.0f;
    float y = 0.0f;
    const SDL_MouseButtonFlags buttons = SDL_GetMouseState(&x, &y);
    const bool over = (SDL_GetWindowFlags(window) & SDL_WINDOW_MOUSE_FOCUS) != 0;
    // Off the window the pointer goes to (-1, -1), outside anything laid out from (0, 0) on.
    draw.pointer = over ? inLayoutUnits(draw.renderer, x, y) : SDL_FPoint{-1.0f, -1.0f};
    draw.pointerDown = over && (buttons & SDL_BUTTON_LMASK) != 0;
}
