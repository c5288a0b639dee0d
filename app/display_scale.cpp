/*
 * Turns the window's display scale, pixel size and the chosen UI size into the draw scale, and
 * refreshes the window's minimum size whenever that scale changes.
 */
#include "app/display_scale.h"

#include "app/ui_scale.h"
#include "app/window_size.h"
#include "drawing/density.h"

void setLayoutMinimumSize(SDL_Window* window) {
    if (!windowKeepsLeastSize()) {
        return;
    }
    const float density = SDL_GetWindowPixelDensity(window);
    const float scale = SDL_GetWindowDisplayScale(window);
    SDL_Rect usable{};
    SDL_GetDisplayUsableBounds(SDL_GetDisplayForWindow(window), &usable);
    // Display scale 2 at pixel density 2 gives a factor of 1, at density 1 a factor of 2; SDL's 0
    // for a failed query falls back to 1.
    const WindowSize least = minimumWindowSize(density > 0.0f && scale > 0.0f ? scale / density : 1.0f, usable.w,
                                               usable.h, kMinimumWindowWidth, kMinimumWindowHeight);
    SDL_SetWindowMinimumSize(window, least.w, least.h);
}

void followDisplayScale(SDL_Window* window, DrawContext& draw, UiSize uiSize) {
    int pixelW = 0;
    int pixelH = 0;
    SDL_GetWindowSizeInPixels(window, &pixelW, &pixelH);
    const float scale =
        uiScaleFor(uiSize, SDL_GetWindowDisplayScale(window), pixelW, pixelH, kMinimumWindowWidth, kMinimumWindowHeight);
    // Called every frame and on mouse events, so an unchanged scale must cost nothing further.
    if (scale != draw.scale) {
        setDrawScale(draw, scale);
        setLayoutMinimumSize(window);
    }
}
