#include "app/startup.h"

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <atomic>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "screens/game.h"
#include "app/screen_flow.h"
#include "screens/splash.h"
#include "app/video_driver.h"
#include "assets/embedded_assets.h"
#include "base/log.h"
#include "storage/save_file.h"
#include "storage/open_saves.h"
#include "storage/save_location.h"
#include "assets/sdl_handles.h"

namespace {

void fail(const std::string& prefix) { sayError(prefix + SDL_GetError()); }

// The libraries as holders too, so they are shut down last, after everything made with them.
struct SdlLibrary {
    bool started = SDL_Init(SDL_INIT_VIDEO);
    ~SdlLibrary() {
        if (started) {
            SDL_Quit();
        }
    }
};
struct FontLibrary {
    bool started = TTF_Init();
    ~FontLibrary() {
        if (started) {
            TTF_Quit();
        }
    }
};

// The sprite set is decoded on a thread of its own while the splash shows, so the title can
// follow the splash at once. The thread is told to give up and is waited for on every way out.
struct SpriteDecoding {
    std::atomic<bool> stop{false};
    std::atomic<bool> finished{false};
    DecodedSprites decoded;
    std::thread worker;

    void start() {
        worker = std::thread([this] {
            decoded = decodeSprites(mqEmbeddedAssetTable(), PictureKeeping::PaintedPart, &stop);
            finished = true;
        });
    }
    void wait() {
        if (worker.joinable()) {
            worker.join();
        }
    }
    ~SpriteDecoding() {
        stop = true;
        wait();
    }
};

// A title visit opened during the splash and not handed over is closed on the way out.
struct RehearsedTitle {
    bool open = false;
    TitleVisit visit;
    ~RehearsedTitle() {
        if (open) {
            closeTitleVisit(visit);
        }
    }
};

// Decoding leaves large freed blocks in the heap of the thread that did it; hand them back.
void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The sprite set's textures go before the renderer that made them.
struct SpriteSetRelease {
    SpriteSet& sprites;
    ~SpriteSetRelease() { releaseSpriteSet(sprites); }
};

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

}  // namespace

int runPulpsling() {
    keepRunningWhenOutputCloses();
    // Touches are handled as touches; without this SDL also turns each one into a mouse
    // click, and a single tap would throw two tomatoes.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (const char* driver = preferredVideoDriver(SDL_getenv("WAYLAND_DISPLAY"), SDL_getenv("DISPLAY"))) {
        SDL_SetHint(SDL_HINT_VIDEO_DRIVER, driver);
    }
    // Declared in creation order: every return below releases what exists, in reverse.
    const SdlLibrary sdl;
    if (!sdl.started) {
        fail("SDL error: ");
        return 1;
    }
    const FontLibrary ttf;
    if (!ttf.started) {
        fail("SDL_ttf error: ");
        return 1;
    }
    const FontHandle font{mqOpenEmbeddedFont("ComicNeue-Regular.otf", 18.0f)};
    if (font == nullptr) {
        fail("Could not open Comic Neue font: ");
        return 1;
    }
    const WindowHandle window{SDL_CreateWindow("Pulpsling", 960, 540, SDL_WINDOW_RESIZABLE)};
    setWindowIcon(window.get());
    if (window == nullptr) {
        fail("");
        return 1;
    }
    const RendererHandle renderer{SDL_CreateRenderer(window.get(), nullptr)};
    if (renderer == nullptr) {
        fail("");
        return 1;
    }
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);

    // The game record lives on the heap: the animation and lists are not small.
    const auto game = std::make_unique<Game>();
    game->window = WindowState{window.get(), (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0};
    game->draw.renderer = renderer.get();
    game->draw.font = font.get();
    const SpriteSetRelease releaseSprites{game->sprites};

    SpriteDecoding decoding;
    decoding.start();
    bool made = false;
    bool spritesReady = false;
    std::vector<std::string> problems;
    const auto makeSprites = [&] {
        decoding.wait();
        spritesReady = makeSpriteSet(renderer.get(), decoding.decoded, game->sprites, problems);
        decoding.decoded = DecodedSprites{};
        returnFreedMemory();
        made = true;
    };
    // During the splash, as soon as the pictures are decoded: their textures, then a rehearsal
    // of the title screen's first frame, so that the title follows the splash at once.
    TitleWorld title = titleWorldOf(*game);
    RehearsedTitle rehearsed;
    const bool splashSeen = showSplash(renderer.get(), window.get(), [&] {
        if (!made && decoding.finished) {
            makeSprites();
        } else if (made && spritesReady && !rehearsed.open) {
            rehearsed.visit = openTitleVisit(title, SDL_GetTicks());
            rehearsed.open = true;
            rehearseTitleFrame(rehearsed.visit, title, SDL_GetTicks());
        }
    });
    if (!splashSeen) {
        return 0;
    }
    if (!made) {
        makeSprites();
    }
    for (const std::string& problem : problems) {
        sayError(problem);
    }
    if (!spritesReady) {
        return 1;
    }

    std::random_device randomSource("default");  // kept open until exit
    game->rng.seed(randomSource());

    game->saves = openSaveStore(programFolder(), SDL_getenv("XDG_DATA_HOME"), SDL_getenv("HOME"));
    game->progress = Progress{};
    loadGame(game->saves, game->progress);
    const Uint64 now = SDL_GetTicks();
    game->clock.lastTick = now;
    game->yorl.yorlPhaseStartedAt = now;

    TitleVisit* firstVisit = rehearsed.open ? &rehearsed.visit : nullptr;
    rehearsed.open = false;  // the screen flow takes the visit over and closes it
    runScreenFlow(*game, firstVisit);

    // Every ordinary end saves, so the active slot's file always exists afterwards.
    saveGame(game->saves, game->progress);
    return 0;
}
