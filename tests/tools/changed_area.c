/* A measuring aid, never part of the game: loaded with LD_PRELOAD beside the frame logger, on the
 * software renderer, it compares each presented frame with the one before and notes, one line a
 * frame in the file PULPSLING_CHANGED_LOG names, the moment (milliseconds of the monotonic
 * clock, as the frame logger writes them), the share of the window's pixels that changed, and
 * the share of its squares of 16 by 16 pixels that hold a changed pixel: how much of a frame a
 * redraw of only what changed would still draw. Comparing costs the game a full copy of the
 * window a frame, so its share of a core is not measured with this loaded. */
#define _GNU_SOURCE
#include <SDL3/SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { kSquare = 16 };

typedef bool (*PresentFunction)(SDL_Renderer*);
typedef SDL_Window* (*RenderWindowFunction)(SDL_Renderer*);
typedef SDL_Surface* (*WindowSurfaceFunction)(SDL_Window*);
typedef const char* (*RendererNameFunction)(SDL_Renderer*);

static unsigned char* last = NULL;  // the last frame's pixels, row after row as the window has them
static size_t lastSize = 0;
static int lastW = 0;
static int lastH = 0;

// The changed pixels of one square, counted only once its rows differ at all.
static long changedInSquare(const SDL_Surface* surface, int x0, int y0, int x1, int y1) {
    long changed = 0;
    for (int y = y0; y < y1; ++y) {
        const Uint32* now = (const Uint32*)((const unsigned char*)surface->pixels + (size_t)y * surface->pitch) + x0;
        const Uint32* before = (const Uint32*)(last + (size_t)y * surface->pitch) + x0;
        if (memcmp(now, before, (size_t)(x1 - x0) * 4) == 0) {
            continue;
        }
        for (int x = 0; x < x1 - x0; ++x) {
            changed += ((now[x] ^ before[x]) & 0xffffffu) != 0;  // the byte a window ignores aside
        }
    }
    return changed;
}

static void noteChange(FILE* log, const SDL_Surface* surface) {
    const size_t size = (size_t)surface->pitch * (size_t)surface->h;
    if (last != NULL && lastSize == size && lastW == surface->w && lastH == surface->h) {
        long pixels = 0;
        long squares = 0;
        long allSquares = 0;
        for (int y = 0; y < surface->h; y += kSquare) {
            for (int x = 0; x < surface->w; x += kSquare) {
                const int x1 = x + kSquare < surface->w ? x + kSquare : surface->w;
                const int y1 = y + kSquare < surface->h ? y + kSquare : surface->h;
                const long changed = changedInSquare(surface, x, y, x1, y1);
                pixels += changed;
                squares += changed > 0;
                ++allSquares;
            }
        }
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        fprintf(log, "%.3f %.4f %.4f\n", (double)now.tv_sec * 1000.0 + (double)now.tv_nsec / 1e6,
                (double)pixels / ((double)surface->w * (double)surface->h), (double)squares / (double)allSquares);
        fflush(log);
    }
    if (lastSize != size) {
        free(last);
        last = malloc(size);
        lastSize = last != NULL ? size : 0;
    }
    if (last != NULL) {
        memcpy(last, surface->pixels, size);
        lastW = surface->w;
        lastH = surface->h;
    }
}

bool SDL_RenderPresent(SDL_Renderer* renderer) {
    static PresentFunction real = NULL;
    static RenderWindowFunction renderWindow = NULL;
    static WindowSurfaceFunction windowSurface = NULL;
    static RendererNameFunction rendererName = NULL;
    static FILE* log = NULL;
    if (real == NULL) {
        real = (PresentFunction)dlsym(RTLD_NEXT, "SDL_RenderPresent");
        renderWindow = (RenderWindowFunction)dlsym(RTLD_DEFAULT, "SDL_GetRenderWindow");
        windowSurface = (WindowSurfaceFunction)dlsym(RTLD_DEFAULT, "SDL_GetWindowSurface");
        rendererName = (RendererNameFunction)dlsym(RTLD_DEFAULT, "SDL_GetRendererName");
        const char* path = getenv("PULPSLING_CHANGED_LOG");
        log = path ? fopen(path, "w") : NULL;
    }
    const bool presented = real(renderer);
    // Only the software renderer draws into the window's own surface; another has none to read.
    const char* name = rendererName != NULL ? rendererName(renderer) : NULL;
    if (log != NULL && renderWindow != NULL && windowSurface != NULL && name != NULL &&
        strcmp(name, SDL_SOFTWARE_RENDERER) == 0) {
        SDL_Window* window = renderWindow(renderer);
        const SDL_Surface* surface = window != NULL ? windowSurface(window) : NULL;
        if (surface != NULL && surface->pixels != NULL && SDL_BYTESPERPIXEL(surface->format) == 4) {
            noteChange(log, surface);
        }
    }
    return presented;
}
