// Holders for SDL objects: each frees its object when it goes out of scope, so a record or a
// start-up sequence that declares them in creation order releases exactly what exists, in
// reverse order, on every way out.
#pragma once

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <memory>

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_DestroySurface(surface); }
};

using TextureHandle = std::unique_ptr<SDL_Texture, TextureDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;
using FontHandle = std::unique_ptr<TTF_Font, FontDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
