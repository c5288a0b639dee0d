// The browser: the page's canvas, drawn in software and put on a 2D canvas; frames stop while
// the page is hidden; the farewell stays on the canvas when the game ends.
#include <SDL3/SDL.h>
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "app/bounded_shutdown.h"
#include "app/farewell.h"
#include "app/freed_memory.h"
#include "app/hang_up.h"
#include "app/page_frames.h"
#include "app/quit_while_starting.h"
#include "app/standard_streams.h"
#include "app/render_driver.h"
#include "app/system_console.h"
#include "app/video_driver.h"
#include "app/window_system_errors.h"
#include "app/window_size.h"
#include "drawing/text.h"

void returnFreedMemory() {}  // the module's memory is the page's

const char* videoDriverForThisSystem() { return nullptr; }  // there is one

void letVanishedFramesPass(const char*) {}  // the page has no window manager

void reachParentConsole() {}  // the streams are the page's console

void openClosedStandardStreams() {}  // the streams are the page's console, never closed

void endWithinAFewSeconds(int) {}  // the page's own end ends it

void quitOnHangUp() {}  // no such signal: the page ends the game

bool framesStopWhileHidden() { return true; }

bool programWaitsBetweenFrames() { return false; }

bool windowKeepsLeastSize() { return false; }  // the page sizes the canvas

namespace {
// What renders WebGL in this browser, as it says when asked for the unmasked name; "" where it
// has no WebGL or will not say. Asked of a canvas of its own, let go at once.
// clang-format off
EM_JS(char*, webGlRendererName, (), {
    try {
        const gl = document.createElement('canvas').getContext('webgl');
        if (!gl) return stringToNewUTF8("");
        const info = gl.getExtension('WEBGL_debug_renderer_info');
        const name = info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : "";
        const lose = gl.getExtension('WEBGL_lose_context');
        if (lose) lose.loseContext();
        return stringToNewUTF8(String(name || ""));
    } catch (e) {
        return stringToNewUTF8("");
    }
});
// clang-format on
}  // namespace

const char* rendererForThisSystem() {
    // The page sets SDL_RENDER_DRIVER from its address ("?renderer=opengles2"): that wins.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) {
        return nullptr;
    }
    char* name = webGlRendererName();
    const char* renderer = rendererForWebGl(name);
    std::free(name);
    return renderer;
}

namespace {

// SDL empties the canvas when it closes the window; the farewell stays as the canvas's own
// background, which the page keeps at its size. Taken in the frame it was drawn, while the
// canvas still holds the picture (a WebGL canvas lets it go once the frame is shown).
// clang-format off
EM_JS(void, keepPictureOnCanvas, (), {
    const canvas = Module.canvas;
    canvas.style.background = 'url(' + canvas.toDataURL() + ') center / 100% 100% no-repeat';
});
// clang-format on

}  // namespace

void showFarewell(DrawContext& draw, int windowWidth, int windowHeight) {
    SDL_SetRenderDrawColor(draw.renderer, 255, 255, 255, 255);
    SDL_RenderClear(draw.renderer);
    const std::string lines[] = {textFor(draw, TextId::FarewellThanks), textFor(draw, TextId::FarewellCloseTab)};
    float y = static_cast<float>(windowHeight) / 2.0f - 30.0f;
    for (const std::string& line : lines) {
        const SDL_FPoint size = measureText(draw, line);
        drawText(draw, (static_cast<float>(windowWidth) - size.x) / 2.0f, y, line, SDL_Color{210, 55, 85, 255});
        y += size.y + 12.0f;
    }
    SDL_RenderPresent(draw.renderer);
    keepPictureOnCanvas();
}

// No signal ends a start here: the window's own close is the quit, read with the first frame.
struct QuitWhileStarting {};
QuitWhileStartingGuard endAtOnceOnQuitWhileStarting() { return nullptr; }
void HandBackQuitRequests::operator()(QuitWhileStarting* saved) const { delete saved; }
