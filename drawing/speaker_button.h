// The small square button that turns all sound on and off: a speaker with sound waves, or
// crossed out while the sound is off. Drawn in the buttons' own colours.
#pragma once

#include <SDL3/SDL.h>

#include "drawing/draw_context.h"

constexpr float kSpeakerButtonSize = 44.0f;

void drawSpeakerButton(DrawContext& draw, const SDL_FRect& rect, bool soundOn);
