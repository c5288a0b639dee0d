// The splash picture shown for three seconds after the window opens, fading out over the
// third second. Keys and clicks do not shorten it.
#pragma once

#include <SDL3/SDL.h>

#include "assets/sdl_handles.h"
#include "base/log.h"
#include "drawing/draw_context.h"

constexpr Uint64 kSplashMs = 3000;

// The picture scaled to fill the window in one direction and centred in the other.
SDL_FRect splashRect(float pictureWidth, float pictureHeight, int windowWidth, int windowHeight);

// 255 for two seconds, then a smoothstep down to 0 at three seconds.
int splashOpacity(Uint64 elapsedMs);

struct Splash {
    TextureHandle picture;    // null when it could not be loaded: then there is no splash
    SDL_FRect destination{};  // a resize during the splash keeps the first fit
    Uint64 startedAt = 0;
};

// Loads the picture and fits it to the window; a missing picture is reported.
Splash openSplash(const DrawContext& draw, Uint64 now, Log* log);

// How long the splash still shows at `now`: 0 once it is over.
Uint64 splashTimeLeft(const Splash& splash, Uint64 now);

// Draws the splash as it looks at `now`; the caller presents it.
void drawSplash(const Splash& splash, SDL_Renderer* renderer, Uint64 now);
