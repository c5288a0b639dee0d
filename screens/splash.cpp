#include "screens/splash.h"

#include <algorithm>
#include <string>

#include "assets/embedded_assets.h"
#include "base/log.h"
#include "assets/sdl_handles.h"

SDL_FRect splashRect(float pictureWidth, float pictureHeight, int windowWidth, int windowHeight) {
    const float w = static_cast<float>(windowWidth);
    const float h = static_cast<float>(windowHeight);
    float scale = 1.0f;
    if (pictureWidth > 0.0f && pictureHeight > 0.0f) {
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
    const float t = std::min(static_cast<float>(elapsedMs - 2000) / 1000.0f, 1.0f);
    return static_cast<int>((1.0f - (3.0f - 2.0f * t) * t * t) * 255.0f);
}

bool showSplash(SDL_Renderer* renderer, SDL_Window* window, const std::function<void()>& eachPass) {
    const TextureHandle picture{mqLoadTexture(renderer, "SPLASH.png")};
    SDL_Texture* const splash = picture.get();
    if (splash == nullptr) {
        sayError(std::string("Could not load SPLASH.png: ") + SDL_GetError());
        return true;
    }
    SDL_SetTextureBlendMode(splash, SDL_BLENDMODE_BLEND);
    float pictureWidth = 0.0f;
    float pictureHeight = 0.0f;
    SDL_GetTextureSize(splash, &pictureWidth, &pictureHeight);
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // A resize during the splash keeps the first fit.
    const SDL_FRect destination = splashRect(pictureWidth, pictureHeight, windowWidth, windowHeight);

    const Uint64 startedAt = SDL_GetTicks();
    while (SDL_GetTicks() - startedAt < kSplashMs) {
        SDL_Event event;
        bool quit = false;
        while (SDL_PollEvent(&event)) {
            quit = quit || event.type == SDL_EVENT_QUIT;
        }
        if (quit) {
            return false;
        }
        SDL_SetTextureAlphaMod(splash, static_cast<Uint8>(splashOpacity(SDL_GetTicks() - startedAt)));
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        SDL_RenderTexture(renderer, splash, nullptr, &destination);
        SDL_RenderPresent(renderer);
        eachPass();
        // Never past the end: the title's first frame follows the splash's last at once.
        const Uint64 shown = SDL_GetTicks() - startedAt;
        if (shown < kSplashMs) {
            SDL_Delay(static_cast<Uint32>(std::min<Uint64>(16, kSplashMs - shown)));
        }
    }
    return true;
}
