// The program as SDL runs it: SDL owns the loop and calls in once per event and once per frame
// (app/main.cpp). Everything the program keeps lives in one App record, made when SDL starts the
// program and destroyed when it ends; each frame advances the screen that shows by one step.
#pragma once

#include <SDL3/SDL.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_pacing.h"
#include "app/freed_memory.h"
#include "app/gamepads.h"
#include "app/pointer.h"
#include "app/quit_while_starting.h"
#include "assets/sdl_handles.h"
#include "assets/sprite_set.h"
#include "screens/game.h"
#include "screens/splash.h"
#include "screens/title_visit.h"

// SDL and SDL_ttf as holders too, so they are shut down last, after everything made with them.
struct SdlLibrary {
    bool started = false;
    bool start() { return started = SDL_Init(SDL_INIT_EVENTS); }  // the video follows (startApp)
    SdlLibrary() = default;
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
    ~SdlLibrary();
};
struct FontLibrary {
    bool started = false;
    bool start();
    FontLibrary() = default;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();
};

enum class Stage { Splash, Title, Play };

struct App {
    // In creation order, so that they are released in reverse: what a renderer made goes
    // before the renderer, the renderer before the window, the font before its library.
    SdlLibrary sdl;
    QuitWhileStartingGuard quitWhileStarting;  // until the first frame shows
    FontLibrary ttf;
    FontHandle letters;  // the interface font's fallback: closed after it
    FontHandle font;
    WindowHandle window;
    RendererHandle renderer;
    Gamepads gamepads;           // closed before SDL goes
    std::unique_ptr<Game> game;  // the world and the shell around it; on the heap, it is not small
    Splash splash;
    std::optional<TitleVisit> title;  // while the title shows; opened ahead during the splash

    Stage stage = Stage::Splash;
    SpriteDecoding decoding;  // a picture a splash frame, then the textures
    bool spritesMade = false;
    bool spritesReady = false;
    HeldPictures heldPictures;                // as the last frame ended
    std::vector<Message> spriteProblems;  // said after the splash
    bool savesOpen = false;                   // from here on, every ordinary end saves
    std::deque<SDL_Event> events;             // handed over by SDL, taken by the screen that shows
    Pointer pointer;
    PlayPacing playPacing;
    bool vsync = false;  // the renderer's present waits for the display
};

// SDL_AppInit: the libraries, font, window and renderer; the splash starts. Failures are said
// on standard error and end the program with status 1.
SDL_AppResult startApp(App& app);

// SDL_AppEvent: the splash takes only a quit; the other screens take every event in their frame.
SDL_AppResult takeEvent(App& app, const SDL_Event& event);

// SDL_AppIterate: one frame of the screen that shows, and when the next one is due.
SDL_AppResult advanceApp(App& app);

// SDL_AppQuit: an ordinary end saves the active slot, so its file always exists afterwards.
void endApp(App& app, SDL_AppResult result);
