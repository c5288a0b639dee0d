// The splash picture shown for three seconds after the window opens, fading out over the
// third second.
#pragma once

#include <SDL3/SDL.h>

#include <functional>

constexpr Uint64 kSplashMs = 3000;

// The picture scaled to fill the window in one direction and centred in the other.
SDL_FRect splashRect(float pictureWidth, float pictureHeight, int windowWidth, int windowHeight);

// 255 for two seconds, then a smoothstep down to 0 at three seconds.
int splashOpacity(Uint64 elapsedMs);

// Shows the splash, calling `eachPass` after every picture it presents (start-up makes the
// sprite textures there once they are decoded); whatever it draws, the next pass draws over. Returns false when the window was closed
// meanwhile; keys and clicks do not shorten it. A missing picture is reported and skipped.
bool showSplash(SDL_Renderer* renderer, SDL_Window* window, const std::function<void()>& eachPass);
