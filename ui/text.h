// All interface text, drawn in the one 18-point font through a cache of rendered strings: the
// font engine runs once per text and colour, although every screen redraws all its text every
// frame.
#pragma once

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

extern SDL_Renderer* gRenderer;
extern TTF_Font* gFont;

struct CachedText {
    SDL_Texture* texture = nullptr;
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

extern TextCache gTextCache;

std::string textCacheKey(const std::string& text, SDL_Color color);

// Marks the start of a new frame: textures drawn before it may be evicted again.
void textCacheNewFrame();

void drawText(float x, float y, const std::string& text, SDL_Color color);

// Destroys every cached texture; the cache can be filled again afterwards.
void clearTextCache();
