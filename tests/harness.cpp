/*
 * Starts SDL, its window, the software renderer, the fonts and the sprites once, on first use, and
 * lends them to a new game record for each test. Input goes into a queue as synthetic SDL events,
 * which a frame then drains through the event source; what it drew is read back as pixels. Because
 * the window and renderer outlive a test, set-up has to undo any size, scale or render target the
 * last one left. The event and scale helpers work on the fixture's own queue and record, so they
 * belong between set-up and tear-down.
 */
#include "tests/harness.h"

#include <SDL3_image/SDL_image.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <fstream>
#include <sstream>

#include "assets/embedded_assets.h"
#include "drawing/density.h"
#include "storage/save_file.h"

namespace {

// Plain handles with no destructor: the window, renderer and fonts stay open until the process
// ends, so a test may borrow them but must not close them.
struct Headless {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    TTF_Font* font = nullptr;
    TTF_Font* letters = nullptr;
    SpriteSet sprites;
};

Headless& headless() {
    // The lambda runs on the first call only. A failed start aborts the whole run, since no later
    // test could draw.
    static Headless instance = [] {
        Headless h;
        if (!SDL_Init(SDL_INIT_VIDEO) || !TTF_Init()) {
            ADD_FAILURE() << "SDL could not start headless: " << SDL_GetError();
            std::abort();
        }
        h.window = SDL_CreateWindow("Pulpsling tests", 960, 540, SDL_WINDOW_RESIZABLE);
        // A window that failed leaves the renderer null too, so the one check below covers both.
        h.renderer = h.window ? SDL_CreateRenderer(h.window, "software") : nullptr;
        h.font = openInterfaceFont(18.0f, h.letters);
        if (h.renderer == nullptr || h.font == nullptr) {
            std::abort();
        }
        SDL_SetRenderDrawBlendMode(h.renderer, SDL_BLENDMODE_BLEND);
        loadSpriteSet(h.renderer, embeddedAssetTable(), h.sprites);
        return h;
    }();
    return instance;
}

SDL_Event mouseButton(SDL_EventType type, float x, float y, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.down = type == SDL_EVENT_MOUSE_BUTTON_DOWN;
    return e;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

const SpriteSet& sharedSprites() { return headless().sprites; }

const SpriteSet& wholeCanvasSprites(int splatDensity) {
    const auto load = [](int density) {
        SpriteDecoding decoding;
        decoding.splatDensity = density;
        // The call in the condition does the work, a step at a time, until it reports that
        // decoding is done; the body stays empty.
        while (!decodeNextSprite(decoding, embeddedAssetTable(), PictureKeeping::WholeCanvas)) {
        }
        SpriteSet set;
        std::vector<Message> problems;
        makeSpriteSet(headless().renderer, decoding.decoded, set, problems);
        return set;
    };
    // Each set is decoded when first asked for and then kept. Every density above 1 shares the set
    // loaded at 2.
    if (splatDensity > 1) {
        static const SpriteSet dense = load(2);
        return dense;
    }
    static const SpriteSet whole = load(1);
    return whole;
}

std::vector<Uint32> readWindow() {
    std::vector<Uint32> pixels;
    SDL_Surface* shot = SDL_RenderReadPixels(headless().renderer, nullptr);
    if (shot == nullptr) {
        return pixels;
    }
    // One fixed 32-bit format, whatever the renderer uses, lets two readings be compared number by
    // number.
    SDL_Surface* argb = SDL_ConvertSurface(shot, SDL_PIXELFORMAT_XRGB8888);
    SDL_DestroySurface(shot);
    if (argb == nullptr) {
        return pixels;
    }
    pixels.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y) {
        // The pitch is in bytes and may be more than four times the width, so rows are found by
        // pitch and packed without the padding.
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + argb->w, pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    }
    SDL_DestroySurface(argb);
    return pixels;
}

// `width` must be the real row length in pixels, as it turns an index back into a point: at 960
// wide, index 1925 is (5, 2).
std::string compareWindows(const std::vector<Uint32>& expected, const std::vector<Uint32>& actual, int width) {
    if (expected.size() != actual.size()) {
        return "the windows differ in size";
    }
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        // The top byte of XRGB8888 carries no colour, so it is masked off.
        if ((expected[i] & 0xFFFFFFu) != (actual[i] & 0xFFFFFFu)) {
            if (differing++ == 0) {
                first = i;
            }
        }
    }
    if (differing == 0) {
        return "";
    }
    // Room enough: even with three 20-digit numbers the text and its end mark take 120 bytes.
    char report[160];
    std::snprintf(report, sizeof report, "%zu pixels differ, the first at (%zu, %zu): %06X instead of %06X", differing,
                  first % static_cast<size_t>(width), first / static_cast<size_t>(width), actual[first] & 0xFFFFFFu,
                  expected[first] & 0xFFFFFFu);
    return report;
}
SDL_Renderer* testRenderer() { return headless().renderer; }
TTF_Font* testFont() { return headless().font; }

void Screen::SetUp() {
    Headless& h = headless();
    SDL_SetWindowSize(h.window, 960, 540);
    SDL_SyncWindow(h.window);
    // A random name keeps test programs running side by side out of each other's saves.
    saveFolder = std::filesystem::temp_directory_path() / ("pulpsling-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(saveFolder);
    game = std::make_unique<Game>();
    game->window = WindowState{h.window, false};
    game->draw.renderer = h.renderer;
    game->draw.font = h.font;
    game->draw.letters = h.letters;
    game->draw.scale = 0.0f;  // whatever the last test left, the scale is set afresh
    setDrawScale(game->draw, 1.0f);
    game->sprites = borrowSprites(h.sprites);  // shared textures; the fixture never releases them
    game->saves = SaveStore{saveFolder, 1};
    lendLog(*game);
    // A fixed seed makes the world's random choices repeat from run to run.
    game->world.rng.seed(1234);
    SDL_SetRenderTarget(h.renderer, nullptr);
}

void Screen::TearDown() {
    // The title's view borrows from the game record, so it goes first.
    titleWorld.reset();
    game.reset();
    // With an error code, a folder that cannot be removed does not throw out of the tear-down.
    std::error_code ignored;
    std::filesystem::remove_all(saveFolder, ignored);
}

TitleWorld& Screen::title() {
    if (titleWorld == nullptr) {
        titleWorld = std::make_unique<TitleWorld>(titleWorldOf(*game));
    }
    return *titleWorld;
}

std::string Screen::savedFile() const {
    std::ifstream in(getSavePath(game->saves), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

EventSource Screen::eventSource() {
    // Returning false tells the frame that no events are left. The function holds `this`, so it
    // must not outlive the fixture.
    return [this](SDL_Event& e) {
        if (events.empty()) {
            return false;
        }
        e = events.front();
        events.pop_front();
        return true;
    };
}

void Screen::pressAt(float x, float y, Uint8 button) {
    events.push_back(mouseButton(SDL_EVENT_MOUSE_BUTTON_DOWN, x, y, button));
}
void Screen::releaseAt(float x, float y, Uint8 button) {
    events.push_back(mouseButton(SDL_EVENT_MOUSE_BUTTON_UP, x, y, button));
}

// SDL gives finger positions as fractions of the window: x 600 in a window 960 wide is 0.625.
void Screen::touchAt(float u, float v) {
    SDL_Event e{};
    e.type = SDL_EVENT_FINGER_DOWN;
    e.tfinger.x = u;
    e.tfinger.y = v;
    events.push_back(e);
}

void Screen::moveTo(float x, float y) {
    SDL_Event e{};
    e.type = SDL_EVENT_MOUSE_MOTION;
    e.motion.x = x;
    e.motion.y = y;
    events.push_back(e);
}

void Screen::wheel(float notches) {
    SDL_Event e{};
    e.type = SDL_EVENT_MOUSE_WHEEL;
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    events.push_back(e);
}

void Screen::key(SDL_Keycode keycode, bool repeat) {
    SDL_Event e{};
    e.type = SDL_EVENT_KEY_DOWN;
    e.key.key = keycode;
    e.key.down = true;
    e.key.repeat = repeat;
    events.push_back(e);
}

void Screen::quit() {
    SDL_Event e{};
    e.type = SDL_EVENT_QUIT;
    events.push_back(e);
}

void Screen::useScale(float scale, int w, int h) {
    // Rounded, not cut off: 1082 units at 2.34 are 2531.88, so 2532 pixels. A caller working out
    // the row length for compareWindows must round the same way.
    SDL_SetWindowSize(game->window.window, static_cast<int>(std::lround(static_cast<float>(w) * scale)),
                      static_cast<int>(std::lround(static_cast<float>(h) * scale)));
    SDL_SyncWindow(game->window.window);
    setDrawScale(game->draw, scale);
}

Rgba Screen::pixel(int x, int y) {
    const SDL_Rect area{x, y, 1, 1};
    // The surface holds just the area asked for, so the pixel is at (0, 0) in it, not at (x, y).
    SDL_Surface* surface = SDL_RenderReadPixels(testRenderer(), &area);
    if (surface == nullptr) {
        ADD_FAILURE() << "could not read pixels: " << SDL_GetError();
        return {};
    }
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_ReadSurfacePixel(surface, 0, 0, &r, &g, &b, &a);
    SDL_DestroySurface(surface);
    return Rgba{r, g, b, a};
}

void Screen::savePng(const std::string& name) {
    SDL_Surface* surface = SDL_RenderReadPixels(testRenderer(), nullptr);
    // The picture is only for looking at, so a failed reading does not fail the test.
    if (surface == nullptr) {
        return;
    }
    // scripts/test.sh points this at build/test-screens; a test run by hand writes to the
    // temporary folder, never into the source tree.
    const char* folder = std::getenv("PULPSLING_TEST_PNG_DIR");
    const std::filesystem::path path =
        (folder ? std::filesystem::path(folder) : std::filesystem::temp_directory_path()) / (name + ".png");
    IMG_SavePNG(surface, path.string().c_str());
    SDL_DestroySurface(surface);
}
