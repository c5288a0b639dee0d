/*
 * Draws strings from cached textures: a miss renders and stores the text, a hit only moves its key
 * to the front of the recency list. The map and the list hold the same keys, and each entry points
 * at its place in the list, so both must change together. The frame counter has to advance with
 * every frame; if it stood still, every entry would count as just drawn and the cache would grow
 * past its capacity.
 */
#include "ui/text.h"

#include "app/console.h"

SDL_Renderer* gRenderer = nullptr;
TTF_Font* gFont = nullptr;
TextCache gTextCache;

namespace {

void evictIfFull() {
    while (gTextCache.entries.size() >= gTextCache.capacity && !gTextCache.order.empty()) {
        auto oldest = gTextCache.entries.find(gTextCache.order.back());
        if (oldest->second.lastDrawnFrame == gTextCache.frame) {
            return;  // everything cached was drawn this frame; its textures are still needed
        }
        SDL_DestroyTexture(oldest->second.text.texture);
        gTextCache.entries.erase(oldest);
        gTextCache.order.pop_back();
    }
}

}  // namespace

std::string textCacheKey(const std::string& text, SDL_Color color) {
    std::string key = text;
    // Without the separator, "1" with red 23 and "12" with red 3 would both begin "123," and could
    // share a key.
    key += '\x1F';
    key += std::to_string(color.r) + ',' + std::to_string(color.g) + ',' + std::to_string(color.b) +
           ',' + std::to_string(color.a);
    return key;
}

void textCacheNewFrame() { ++gTextCache.frame; }

void drawText(float x, float y, const std::string& text, SDL_Color color) {
    if (gFont == nullptr || gRenderer == nullptr || text.empty()) {
        return;
    }
    std::string key = textCacheKey(text, color);
    auto found = gTextCache.entries.find(key);
    if (found == gTextCache.entries.end()) {
        SDL_Surface* surface = TTF_RenderText_Blended(gFont, text.data(), text.size(), color);
        if (surface == nullptr) {
            sayError(std::string("Text rendering failed: ") + SDL_GetError());
            return;
        }
        SDL_Texture* texture = SDL_CreateTextureFromSurface(gRenderer, surface);
        const float width = static_cast<float>(surface->w);
        const float height = static_cast<float>(surface->h);
        SDL_DestroySurface(surface);
        if (texture == nullptr) {
            return;
        }
        // Room is made before the new key joins the list, so the new entry cannot be the one
        // evicted.
        evictIfFull();
        gTextCache.order.push_front(key);
        TextCache::Entry entry{CachedText{texture, width, height}, gTextCache.order.begin(), 0};
        found = gTextCache.entries.emplace(std::move(key), entry).first;
    } else {
        // Splicing relinks the node without copying it, so the stored iterator stays valid.
        gTextCache.order.splice(gTextCache.order.begin(), gTextCache.order, found->second.recency);
    }
    found->second.lastDrawnFrame = gTextCache.frame;
    const CachedText& cached = found->second.text;
    const SDL_FRect destination{x, y, cached.width, cached.height};
    SDL_RenderTexture(gRenderer, cached.texture, nullptr, &destination);
}

// Has to run while the renderer still exists, since SDL frees a renderer's textures along with it.
void clearTextCache() {
    for (auto& [key, entry] : gTextCache.entries) {
        if (entry.text.texture != nullptr) {
            SDL_DestroyTexture(entry.text.texture);
        }
    }
    gTextCache.entries.clear();
    gTextCache.order.clear();
}
