// What every drawing function needs: the renderer, the interface font and the cache of
// rendered strings. Start-up lends the renderer and font for the whole run; the cache owns its
// textures. Tests make their own context.
#pragma once

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "assets/sdl_handles.h"
#include "base/log.h"
#include "base/texts.h"

struct CachedText {
    TextureHandle texture;
    float width = 0.0f;
    float height = 0.0f;
};

// Keyed by the text, a 0x1F separator and the colour as "r,g,b,a". Bounded: a long idle
// session shows a new points total every few frames, so the least recently drawn entries are
// evicted once the cache is full; entries drawn in the current frame are never evicted.
struct TextCache {
    struct Entry {
        CachedText text;
        std::list<std::string>::iterator recency;  // position in `order`
        std::uint64_t lastDrawnFrame = 0;
    };
    std::unordered_map<std::string, Entry> entries;
    std::list<std::string> order;  // most recently drawn first
    std::size_t capacity = 256;
    std::uint64_t frame = 1;
};

struct DrawContext {
    SDL_Renderer* renderer = nullptr;  // lent by start-up
    TTF_Font* font = nullptr;          // the interface font, lent by start-up
    TTF_Font* letters = nullptr;       // its fallback for the letters it lacks, kept at its size
    Language language = Language::English;        // of the words drawn
    Language systemLanguage = Language::English;  // the system's, where the player chose none
    // Window pixels per layout unit: 1 on a 100 % display, 2 at 200 %. Everything is laid out
    // and drawn in layout units; the renderer scales them, and text is rasterised at this many
    // times its size. Set through setDrawScale (drawing/density.h).
    float scale = 1.0f;
    TextCache textCache;
    Log* log = nullptr;  // where a drawing failure is said; lent by the game
    // Where the pointer is, for the buttons' hover and pressed shades; set by each frame.
    SDL_FPoint pointer{-1.0f, -1.0f};
    bool pointerDown = false;
};
