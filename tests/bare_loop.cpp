// The yardstick for the game's idle processor use: a bare SDL program that only clears and
// presents a 960 by 540 window, sleeping the given milliseconds per pass (16 like the title
// screen, 8 like the play screen).  Usage: pulpsling_bare_loop SLEEP_MS
#include <SDL3/SDL.h>
#include <SDL3/SDL_main.h>

#include <cstdlib>

int main(int argc, char** argv) {
    const Uint32 sleepMs = argc > 1 ? static_cast<Uint32>(std::atoi(argv[1])) : 16;
    if (!SDL_Init(SDL_INIT_VIDEO)) {
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare loop", 960, 540, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, nullptr);
    bool running = true;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            running = running && event.type != SDL_EVENT_QUIT;
        }
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Delay(sleepMs);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
