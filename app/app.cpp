#include "app/app.h"

#include <SDL3_image/SDL_image.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <random>
#include <string_view>

#include "app/bounded_shutdown.h"
#include "app/display_scale.h"
#include "app/farewell.h"
#include "app/frame_pacing.h"
#include "app/hang_up.h"
#include "app/page_frames.h"
#include "app/pointer.h"
#include "app/render_driver.h"
#include "app/freed_memory.h"
#include "app/standard_streams.h"
#include "app/system_console.h"
#include "app/video_driver.h"
#include "app/window_system_errors.h"
#include "app/window_size.h"
#include "assets/embedded_assets.h"
#include "base/log.h"
#include "drawing/density.h"
#include "screens/focus.h"
#include "screens/language_choice.h"
#include "screens/play_screen.h"
#include "storage/lasting_storage.h"
#include "storage/open_saves.h"
#include "storage/save_file.h"
#include "storage/player_folders.h"
#include "sound/quiet_audio_libraries.h"
#include "screens/remembered_choices.h"
#include "storage/settings_file.h"

namespace {

// How often the window's display shows a new picture; 0 where it does not say.
float displayRefreshRate(SDL_Window* window) {
    const SDL_DisplayMode* mode = SDL_GetCurrentDisplayMode(SDL_GetDisplayForWindow(window));
    return mode != nullptr ? mode->refresh_rate : 0.0f;
}

constexpr Uint64 kSplashPassMs = 16;
constexpr Uint64 kTitlePassMs = 16;  // while something on the title moves
constexpr Uint64 kPlayRestMs = 8;
constexpr Uint64 kSoundTendMs = 50;  // at rest with the audio device open: until it closes

SDL_AppResult fail(const std::string& prefix) {
    sayError(nullptr, prefix + SDL_GetError());  // the game ends: there is no screen to show it
    return SDL_APP_FAILURE;
}

void setWindowIcon(SDL_Window* window) {
    SDL_IOStream* stream = SDL_IOFromConstMem(embedded_icon_png, embedded_icon_png_size);
    const SurfaceHandle icon{stream ? IMG_Load_IO(stream, true) : nullptr};
    if (icon == nullptr) {
        fail("Failed to load icon.png: ");
        return;
    }
    if (window != nullptr) {
        SDL_SetWindowIcon(window, icon.get());
    }
}

// The screens take their events from the queue SDL filled; what a screen leaves stays for the
// next one.
EventSource queuedEvents(App& app) {
    return [&app](SDL_Event& event) {
        if (app.events.empty()) {
            return false;
        }
        event = app.events.front();
        app.events.pop_front();
        return true;
    };
}

// One step of the pictures: the next one decoded, and once all are, the textures made.
void decodeSpriteStep(App& app) {
    if (!decodeNextSprite(app.decoding, embeddedAssetTable())) {
        return;
    }
    app.spritesReady = makeSpriteSet(app.renderer.get(), app.decoding.decoded, app.game->sprites, app.spriteProblems);
    app.decoding = SpriteDecoding{};
    returnFreedMemory();
    app.spritesMade = true;
}

// --- The screens, one frame each --------------------------------------------------------------

SDL_AppResult playStep(App& app, Uint64 frameStartedNs);

SDL_AppResult titleStep(App& app, Uint64 frameStartedNs) {
    Game& game = *app.game;
    postSaidLines(game, SDL_NS_TO_MS(frameStartedNs));
    trackPointer(game.draw, app.pointer, app.window.get());
    TitleWorld world = titleWorldOf(game);
    float windowX = 0.0f;
    float windowY = 0.0f;
    SDL_GetMouseState(&windowX, &windowY);
    const SDL_FPoint mouse = inLayoutUnits(app.renderer.get(), windowX, windowY);
    const Uint64 now = SDL_NS_TO_MS(frameStartedNs);
    switch (titleFrame(*app.title, world, now, queuedEvents(app), mouse.x, mouse.y)) {
        case TitleStep::Quit:
            return SDL_APP_SUCCESS;
        case TitleStep::Start:
            app.title.reset();
            rearmPlayClock(game, now);
            enterPlay(game);
            app.stage = Stage::Play;
            return playStep(app, frameStartedNs);
        case TitleStep::KeepGoing:
            break;
    }
    if (titleDrew(*app.title)) {
        SDL_RenderPresent(app.renderer.get());
    }
    rememberChoices(game.settings, game.window, game.saves);
    const bool soundNeedsTending = tendSound(game.sound, now, false);
    if (titleComesBackSoon(*app.title) || !app.events.empty()) {
        restAfterFrame(frameStartedNs, kTitlePassMs);
    } else if (soundNeedsTending) {
        restAfterFrame(frameStartedNs, kSoundTendMs);  // nothing to draw; the device closes soon
    } else {
        sleepUntilEvent();  // at rest: nothing changes until something happens
    }
    return SDL_APP_CONTINUE;
}

SDL_AppResult playStep(App& app, Uint64 frameStartedNs) {
    Game& game = *app.game;
    postSaidLines(game, SDL_NS_TO_MS(frameStartedNs));
    trackPointer(game.draw, app.pointer, app.window.get());
    const PlayOutcome outcome = playFrame(game, SDL_NS_TO_MS(frameStartedNs), queuedEvents(app));
    // With vsync the present's wait for the display is a rest, not work; without, handing the
    // picture over (the software renderer's copy to the window) is work like the drawing.
    Uint64 workEndedNs = SDL_GetTicksNS();
    if (game.frameDrawn) {
        SDL_RenderPresent(app.renderer.get());
        if (!app.vsync) {
            workEndedNs = SDL_GetTicksNS();
        }
    }
    rememberChoices(game.settings, game.window, game.saves);
    tendSound(game.sound, SDL_NS_TO_MS(frameStartedNs), true);
    switch (outcome) {
        case PlayOutcome::Quit:
            return SDL_APP_SUCCESS;
        case PlayOutcome::ReturnToTitle: {
            leavePlayForTitle(game);
            TitleWorld world = titleWorldOf(game);
            app.title = openTitleVisit(world, SDL_GetTicks());
            app.stage = Stage::Title;
            restAfterFrame(frameStartedNs, 0);
            return SDL_APP_CONTINUE;
        }
        case PlayOutcome::KeepPlaying:
            break;
    }
    pacePlayFrame(app.playPacing, frameStartedNs, workEndedNs, game.frameDrawn, kPlayRestMs,
                  displayPeriodNs(displayRefreshRate(app.window.get())), app.vsync, programWaitsBetweenFrames());
    return SDL_APP_CONTINUE;
}

// The pad's buttons, told on screen only (the streams keep their lines) when a pad is plugged
// in; the title also says them in a standing line while a pad is there.
void showGamepadHelp(App& app) {
    postNotice(app.game->notices, SaidLine{LineKind::Info, words(TextId::GamepadHelp, app.game->draw.language)},
               SDL_GetTicks());
}

// After the splash: what the pictures lacked is said, the saves are opened and the active slot
// loaded, and the title's first frame follows at once.
SDL_AppResult finishStartUp(App& app, Uint64 frameStartedNs) {
    app.splash = Splash{};  // its picture is the size of a screen: gone with it
    while (!app.spritesMade) {
        decodeSpriteStep(app);
    }
    for (const Message& problem : app.spriteProblems) {
        sayError(&app.game->log, problem);
    }
    if (!app.spritesReady) {
        return SDL_APP_FAILURE;
    }
    Game& game = *app.game;
    std::random_device randomSource;  // the system's own source of entropy, wherever the game runs
    game.world.rng.seed(randomSource());
    // The slot played last, as the settings file (read at start-up) remembers it.
    game.saves.activeSlot = game.settings.lastSlot;
    game.world.progress = Progress{};
    loadGame(game.saves, game.world.progress);
    app.savesOpen = true;
    const Uint64 now = SDL_GetTicks();
    openSlotRecord(recordKeepingOf(game), now);
    game.world.clock.lastTick = now;
    game.world.yorl.phaseStartedAt = now;

    TitleWorld world = titleWorldOf(game);
    if (!app.title) {
        app.title = openTitleVisit(world, now);
    }
    sayHeldTitleLines(*app.title, world);  // the title is set up now, after the load
    app.title->previousFrameTick = now;    // the parallax starts from here
    app.stage = Stage::Title;
    return titleStep(app, frameStartedNs);
}

SDL_AppResult splashStep(App& app, Uint64 frameStartedNs) {
    const Uint64 left = splashTimeLeft(app.splash, SDL_NS_TO_MS(frameStartedNs));
    if (left == 0) {
        return finishStartUp(app, frameStartedNs);
    }
    drawSplash(app.splash, app.renderer.get(), SDL_NS_TO_MS(frameStartedNs));
    SDL_RenderPresent(app.renderer.get());
    tendSound(app.game->sound, SDL_NS_TO_MS(frameStartedNs), true);  // open by the time the title shows
    // Between splash frames: decode a picture, make the textures, then draw the title's first
    // frame into the back buffer (the next splash frame draws over it), so that everything it
    // needs is made and the title follows the splash at once.
    if (!app.spritesMade) {
        decodeSpriteStep(app);
    } else if (app.spritesReady && !app.title) {
        TitleWorld world = titleWorldOf(*app.game);
        app.title = openTitleVisitAhead(world, SDL_GetTicks());
        rehearseTitleFrame(*app.title, world, SDL_GetTicks());
    }
    // Never past the end: the title's first frame follows the splash's last at once.
    restAfterFrame(frameStartedNs, std::min(kSplashPassMs, left));
    return SDL_APP_CONTINUE;
}

SDL_AppResult stepStage(App& app, Uint64 frameStartedNs) {
    if (app.savesOpen) {  // a browser's copies to its storage end between frames
        World& world = app.game->world;
        followLastingStorage(app.game->saves, world.progress, world.helpers, world.frameNow);
    }
    switch (app.stage) {
        case Stage::Splash:
            return splashStep(app, frameStartedNs);
        case Stage::Title:
            return titleStep(app, frameStartedNs);
        case Stage::Play:
            return playStep(app, frameStartedNs);
    }
    return SDL_APP_FAILURE;
}

// SDL with its video, gamepads and fonts, and the game's font.
SDL_AppResult startLibraries(App& app) {
    openClosedStandardStreams();
    reachParentConsole();
    quitOnHangUp();
    keepRunningWhenOutputCloses();
    quietAudioLibraries();  // it sets the environment: before SDL, the renderer or any thread
    // Touches are handled as touches; without this SDL also turns each one into a mouse
    // click, and a single tap would throw two tomatoes.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (const char* driver = videoDriverForThisSystem()) {
        SDL_SetHint(SDL_HINT_VIDEO_DRIVER, driver);
    }
    // SDL's events first: they put in SDL's handling of quit requests, which is read only
    // between frames; until the first frame, a quit request ends the start at once instead.
    if (!app.sdl.start()) {
        return fail("SDL error: ");
    }
    app.quitWhileStarting = endAtOnceOnQuitWhileStarting();
    if (!SDL_InitSubSystem(SDL_INIT_VIDEO)) {
        return fail("SDL error: ");
    }
    letVanishedFramesPass(SDL_GetCurrentVideoDriver());
    // Gamepads are a way to play, not a need: without them the game starts all the same.
    SDL_InitSubSystem(SDL_INIT_GAMEPAD);
    if (!app.ttf.start()) {
        return fail("SDL_ttf error: ");
    }
    TTF_Font* letters = nullptr;
    app.font.reset(openInterfaceFont(18.0f, letters));
    app.letters.reset(letters);
    if (app.font == nullptr) {
        return fail("Could not open Comic Neue font: ");
    }
    return SDL_APP_CONTINUE;
}

// The window, still hidden, and its renderer.
SDL_AppResult openWindowAndRenderer(App& app) {
    const SDL_DisplayID display = SDL_GetPrimaryDisplay();
    SDL_Rect usable{};
    SDL_GetDisplayUsableBounds(display, &usable);
    const WindowSize size = openingWindowSize(SDL_GetDisplayContentScale(display), usable.w, usable.h);
    // Hidden until its renderer exists: a renderer that needs another kind of window (OpenGL on
    // X11 or Windows) makes the window again, and a shown one would appear, vanish and appear.
    // (The window made again keeps its title, icon and minimum size.)
    // At the display's own density: drawn pixel for pixel, never enlarged by the system.
    app.window.reset(SDL_CreateWindow("Pulpsling", size.w, size.h,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_HIGH_PIXEL_DENSITY));
    // The icon is decoded, and a failure said, before the window is checked.
    setWindowIcon(app.window.get());
    if (app.window == nullptr) {
        return fail("");
    }
    setLayoutMinimumSize(app.window.get());
    if (showsPixelsItself(SDL_GetCurrentVideoDriver())) {
        // Read when a software renderer is made for the window; the player's setting still wins.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    }
    app.renderer.reset(makeRenderer(app.window.get()));
    if (app.renderer == nullptr) {
        return fail("");
    }
    SDL_SetRenderDrawBlendMode(app.renderer.get(), SDL_BLENDMODE_BLEND);
    // In step with the display where the renderer can wait for it. The software renderer cannot:
    // asked, SDL would pretend, with a wait in each present that spins through its last
    // millisecond (in a browser, through all of it); there, and wherever the page calls for the
    // frames, the play screen paces itself at the display's rate (app/frame_pacing.h).
    const char* rendererName = SDL_GetRendererName(app.renderer.get());
    const bool software = rendererName != nullptr && std::string_view(rendererName) == SDL_SOFTWARE_RENDERER;
    app.vsync = programWaitsBetweenFrames() && !software && SDL_SetRenderVSync(app.renderer.get(), 1);
    return SDL_APP_CONTINUE;
}

// The game around the window: its saves and settings, the window shown as it stays, the sound
// and the splash.
void openGame(App& app) {
    app.game = std::make_unique<Game>();
    Game& game = *app.game;
    game.window = WindowState{app.window.get(), (SDL_GetWindowFlags(app.window.get()) & SDL_WINDOW_FULLSCREEN) != 0};
    game.draw.renderer = app.renderer.get();
    game.draw.font = app.font.get();
    game.draw.letters = app.letters.get();
    lendLog(game);
    game.framesStopWhileHidden = framesStopWhileHidden();
    // The saves folder and the settings beside it, before the splash: the window takes its
    // remembered fullscreen state, and the sound its choice, from the start.
    game.saves = openSaveStore(programFolder(), playerDataFolders(), &game.log);
    game.settings = loadSettings(game.saves);
    game.draw.systemLanguage = systemLanguage();
    showChosenLanguage(game.draw, game.settings);
    applySoundSettings(soundControlsOf(game));
    // Fullscreen while still hidden, so that the window first shows as it stays, then waited
    // for: the system changes a window's size in its own time, and the splash is fitted once,
    // to the size it reads.
    applyRememberedFullscreen(game.window, game.settings.fullscreen);
    SDL_ShowWindow(app.window.get());
    SDL_SyncWindow(app.window.get());
    followDisplayScale(app.window.get(), game.draw, game.settings.uiSize);
    app.decoding.splatDensity = splatDensityFor(game.draw.scale);  // the animation as this display draws it
    for (const Message& problem : startSound(game.sound)) {
        sayError(&game.log, problem);
    }
    app.splash = openSplash(game.draw, SDL_GetTicks(), &game.log);
}

}  // namespace

SdlLibrary::~SdlLibrary() {
    if (started) {
        SDL_Quit();
    }
}

bool FontLibrary::start() { return started = TTF_Init(); }

FontLibrary::~FontLibrary() {
    if (started) {
        TTF_Quit();
    }
}

SDL_AppResult startApp(App& app) {
    SDL_AppResult result = startLibraries(app);
    if (result == SDL_APP_CONTINUE) {
        result = openWindowAndRenderer(app);
    }
    if (result == SDL_APP_CONTINUE) {
        openGame(app);
    }
    return result;
}

SDL_AppResult takeEvent(App& app, const SDL_Event& event) {
    const bool padPluggedIn = followGamepads(app.gamepads, event);
    if (event.type == SDL_EVENT_AUDIO_DEVICE_REMOVED && !event.adevice.recording && app.game != nullptr) {
        playbackDeviceRemoved(app.game->sound);
    }
    if (app.game != nullptr) {
        app.game->gamepadConnected = !app.gamepads.open.empty();
        if (padPluggedIn && app.stage != Stage::Splash) {
            showGamepadHelp(app);
        }
    }
    if (app.stage == Stage::Splash) {
        // Keys and clicks do not shorten the splash; closing the window ends the program.
        return event.type == SDL_EVENT_QUIT ? SDL_APP_SUCCESS : SDL_APP_CONTINUE;
    }
    followTouch(app.pointer, event, layoutSize(app.game->draw));
    // The screens take the pointer in layout units; a touch stays a fraction of the window.
    SDL_Event taken = event;
    switch (event.type) {
        case SDL_EVENT_MOUSE_MOTION:
        case SDL_EVENT_MOUSE_BUTTON_DOWN:
        case SDL_EVENT_MOUSE_BUTTON_UP:
        case SDL_EVENT_MOUSE_WHEEL:
            followDisplayScale(app.window.get(), app.game->draw, app.game->settings.uiSize);
            SDL_ConvertEventToRenderCoordinates(app.renderer.get(), &taken);
            break;
        default:
            break;
    }
    app.events.push_back(taken);
    return SDL_APP_CONTINUE;
}

SDL_AppResult advanceApp(App& app) {
    const Uint64 frameStartedNs = SDL_GetTicksNS();
    followDisplayScale(app.window.get(), app.game->draw, app.game->settings.uiSize);
    const SDL_AppResult result = stepStage(app, frameStartedNs);
    // The first frame is drawn and the loop runs: a quit request is a quit event from here on.
    app.quitWhileStarting.reset();
    if (app.game != nullptr) {
        returnLetGoPictures(app.heldPictures, app.game->sprites);
    }
    return result;
}

void endApp(App& app, SDL_AppResult result) {
    if (result == SDL_APP_SUCCESS && app.savesOpen) {
        saveGame(app.game->saves, app.game->world.progress);
        writeSlotRecord(recordKeepingOf(*app.game), SDL_GetTicks());
    }
    endWithinAFewSeconds(result == SDL_APP_SUCCESS ? 0 : 1);
    if (result == SDL_APP_SUCCESS && app.game && app.renderer) {
        const SDL_Point size = layoutSize(app.game->draw);
        showFarewell(app.game->draw, size.x, size.y);
    }
}
