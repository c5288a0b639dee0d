/* A test aid, never part of the game: loaded with LD_PRELOAD, it refuses the title's preview
 * texture (the one 320 by 180 render target, at a display scale of 1), as a renderer out of
 * video memory would, with the error "refused by the test"; each refusal is noted as one line
 * in the file PULPSLING_REFUSED_NOTE names, so that a test can wait for it. */
#define _GNU_SOURCE
#include <SDL3/SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

typedef SDL_Texture* (*CreateTexture)(SDL_Renderer*, SDL_PixelFormat, SDL_TextureAccess, int, int);
typedef bool (*SetError)(const char*, ...);

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, SDL_PixelFormat format, SDL_TextureAccess access, int w,
                               int h) {
    static CreateTexture real = NULL;
    if (real == NULL) {
        real = (CreateTexture)dlsym(RTLD_NEXT, "SDL_CreateTexture");
    }
    if (format == SDL_PIXELFORMAT_RGBA8888 && access == SDL_TEXTUREACCESS_TARGET && w == 320 && h == 180) {
        const SetError setError = (SetError)dlsym(RTLD_DEFAULT, "SDL_SetError");
        if (setError != NULL) {
            setError("refused by the test");
        }
        const char* notePath = getenv("PULPSLING_REFUSED_NOTE");
        FILE* note = notePath != NULL ? fopen(notePath, "a") : NULL;
        if (note != NULL) {
            fputs("refused\n", note);
            fclose(note);
        }
        return NULL;
    }
    return real(renderer, format, access, w, h);
}
