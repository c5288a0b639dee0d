/*
 * Multiplies the ends by the render scale and draws at scale 1 when either axis is fractional (10
 * becomes 15 at 1.5), then restores the caller's scale.
 */
#include "drawing/unit_line.h"

#include <cmath>

void drawUnitLine(SDL_Renderer* renderer, float x1, float y1, float x2, float y2) {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_GetRenderScale(renderer, &scaleX, &scaleY);
    if (scaleX == std::floor(scaleX) && scaleY == std::floor(scaleY)) {
        SDL_RenderLine(renderer, x1, y1, x2, y2);
        return;
    }
    SDL_SetRenderScale(renderer, 1.0f, 1.0f);
    SDL_RenderLine(renderer, x1 * scaleX, y1 * scaleY, x2 * scaleX, y2 * scaleY);
    SDL_SetRenderScale(renderer, scaleX, scaleY);
}
