/* A measuring aid, never part of the game: loaded with LD_PRELOAD, it notes the moment of every
 * SDL_RenderPresent, in milliseconds of the monotonic clock, one line each, in the file that
 * PULPSLING_PRESENT_LOG names. The measuring scripts count frames and find gaps with it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef bool (*PresentFunction)(void*);

bool SDL_RenderPresent(void* renderer) {
    static PresentFunction real = NULL;
    static FILE* log = NULL;
    if (real == NULL) {
        real = (PresentFunction)dlsym(RTLD_NEXT, "SDL_RenderPresent");
        const char* path = getenv("PULPSLING_PRESENT_LOG");
        log = path ? fopen(path, "w") : NULL;
    }
    const bool presented = real(renderer);
    if (log != NULL) {
        struct timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        fprintf(log, "%.3f\n", (double)now.tv_sec * 1000.0 + (double)now.tv_nsec / 1e6);
        fflush(log);
    }
    return presented;
}
