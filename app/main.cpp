// Pulpsling: throw tomatoes at Yorl. SDL owns the loop and calls these four functions; the
// program itself lives in app/app.h.
#define SDL_MAIN_USE_CALLBACKS 1
#include <SDL3/SDL_main.h>

#include "app/app.h"

SDL_AppResult SDL_AppInit(void** appstate, int, char**) {
    App* app = new App;
    *appstate = app;  // SDL_AppQuit frees it, however start-up ends
    return startApp(*app);
}

SDL_AppResult SDL_AppEvent(void* appstate, SDL_Event* event) { return takeEvent(*static_cast<App*>(appstate), *event); }

SDL_AppResult SDL_AppIterate(void* appstate) { return advanceApp(*static_cast<App*>(appstate)); }

void SDL_AppQuit(void* appstate, SDL_AppResult result) {
    const std::unique_ptr<App> app(static_cast<App*>(appstate));
    if (app) {
        endApp(*app, result);
    }
}
