/*
 * Decides by the focus commands: apart from F11, a key's repeat counts only where its command is a
 * focus step.
 */
#include "screens/held_keys.h"

#include "screens/focus.h"

bool repeatMeansNothing(const SDL_Event& event) {
    if (event.type != SDL_EVENT_KEY_DOWN || !event.key.repeat || event.key.key == SDLK_F11) {
        return false;
    }
    FocusStep step{};
    return !focusStepOf(padCommandOf(event), step);
}
