// Where things stand on the play screen, recomputed every frame from the window size so a
// resize takes effect at once. Only Yorl's left edge persists between frames.
#pragma once

#include <SDL3/SDL_rect.h>

#include "base/geometry.h"

struct PlayField {
    float w = 0.0f;  // window width in pixels
    float h = 0.0f;  // window height in pixels
    float yorlWidth = 0.0f;
    float yorlHeight = 0.0f;
    float yorlTop = 0.0f;
    SDL_FRect yorlBox{};
    Vec2 throwOrigin;  // the player's tomatoes start near the bottom-left corner
};

PlayField layoutPlayField(int windowWidth, int windowHeight, float yorlX);

// Yorl's box follows his walk; nothing else of the field changes within a frame.
void moveYorlBox(PlayField& field, float yorlX);

Vec2 boxCentre(const SDL_FRect& box);
