/*
 * Loads the splash picture, fits it to the window and draws it fading into white. openSplash fixes
 * the rectangle and the start time, and the later calls work out everything else from the time
 * passed since then, so no state changes from frame to frame. A picture that fails to load leaves
 * a Splash with no time left to show.
 */
#include "screens/splash.h"

#include <algorithm>
#include <string>

#include "assets/embedded_assets.h"
#include "base/log.h"
#include "drawing/density.h"
#include "assets/sdl_handles.h"
#include "drawing/palette.h"

SDL_FRect splashRect(float pictureWidth, float pictureHeight, int windowWidth, int windowHeight) {
    const float w = static_cast<float>(windowWidth);
    const float h = static_cast<float>(windowHeight);
    float scale = 1.0f;
    if (pictureWidth > 0.0f && pictureHeight > 0.0f) {
        // The smaller ratio keeps the whole picture in view: 1000 by 500 in a window of 800 by 600
        // is scaled by 0.8 to 800 by 400, with 100 free above and below. A picture without a size
        // keeps scale 1 and avoids the division.
        scale = std::min(h / pictureHeight, w / pictureWidth);
    }
    const float scaledWidth = pictureWidth * scale;
    const float scaledHeight = pictureHeight * scale;
    return SDL_FRect{(w - scaledWidth) * 0.5f, (h - scaledHeight) * 0.5f, scaledWidth, scaledHeight};
}

int splashOpacity(Uint64 elapsedMs) {
    if (elapsedMs <= 2000) {
        return 255;
    }
    // The early return above keeps this unsigned subtraction from wrapping. At 2500 ms t is 0.5
    // and the opacity 127; from 3000 ms on t stays 1 and the opacity 0.
    const float t = std::min(static_cast<float>(elapsedMs - 2000) / 1000.0f, 1.0f);
    return static_cast<int>((1.0f - (3.0f - 2.0f * t) * t * t) * 255.0f);
}

Splash openSplash(const DrawContext& draw, Uint64 now, Log* log) {
    SDL_Renderer* const renderer = draw.renderer;
    Splash splash;
    splash.picture.reset(loadAssetTexture(renderer, "SPLASH.png"));
    if (splash.picture == nullptr) {
        sayError(log, Message{TextId::SplashNotLoaded, {{"reason", SDL_GetError()}}});
        return splash;
    }
    // The fade works through the texture's alpha, which shows only with blending on.
    SDL_SetTextureBlendMode(splash.picture.get(), SDL_BLENDMODE_BLEND);
    float pictureWidth = 0.0f;
    float pictureHeight = 0.0f;
    SDL_GetTextureSize(splash.picture.get(), &pictureWidth, &pictureHeight);
    const SDL_Point window = layoutSize(draw);
    splash.destination = splashRect(pictureWidth, pictureHeight, window.x, window.y);
    splash.startedAt = now;
    return splash;
}

Uint64 splashTimeLeft(const Splash& splash, Uint64 now) {
    const Uint64 shown = now - splash.startedAt;
    // Without a picture startedAt is still 0, so the picture is tested too and the time alone is
    // not relied on.
    return splash.picture == nullptr || shown >= kSplashMs ? 0 : kSplashMs - shown;
}

void drawSplash(const Splash& splash, SDL_Renderer* renderer, Uint64 now) {
    SDL_SetTextureAlphaMod(splash.picture.get(), static_cast<Uint8>(splashOpacity(now - splash.startedAt)));
    setDrawColour(renderer, kWhite);
    SDL_RenderClear(renderer);
    SDL_RenderTexture(renderer, splash.picture.get(), nullptr, &splash.destination);
}
