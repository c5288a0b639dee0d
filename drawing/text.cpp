#include "drawing/text.h"

#include "base/log.h"

namespace {

void evictIfFull(TextCache& cache) {
    while (cache.entries.size() >= cache.capacity && !cache.order.empty()) {
        auto oldest = cache.entries.find(cache.order.back());
        if (oldest->second.lastDrawnFrame == cache.frame) {
            return;  // everything cached was drawn this frame; its textures are still needed
        }
        cache.entries.erase(oldest);
        cache.order.pop_back();
    }
}

}  // namespace

std::string textCacheKey(const std::string& text, SDL_Color color) {
    std::string key = text;
    key += '\x1F';
    key += std::to_string(color.r) + ',' + std::to_string(color.g) + ',' + std::to_string(color.b) +
           ',' + std::to_string(color.a);
    return key;
}

void textCacheNewFrame(DrawContext& draw) { ++draw.textCache.frame; }

void drawText(DrawContext& draw, float x, float y, const std::string& text, SDL_Color color) {
    if (draw.font == nullptr || draw.renderer == nullptr || text.empty()) {
        return;
    }
    TextCache& cache = draw.textCache;
    std::string key = textCacheKey(text, color);
    auto found = cache.entries.find(key);
    if (found == cache.entries.end()) {
        SurfaceHandle surface{TTF_RenderText_Blended(draw.font, text.data(), text.size(), color)};
        if (surface == nullptr) {
            sayError(std::string("Text rendering failed: ") + SDL_GetError());
            return;
        }
        TextureHandle texture{SDL_CreateTextureFromSurface(draw.renderer, surface.get())};
        if (texture == nullptr) {
            return;
        }
        const float width = static_cast<float>(surface->w);
        const float height = static_cast<float>(surface->h);
        evictIfFull(cache);
        cache.order.push_front(key);
        TextCache::Entry entry{CachedText{std::move(texture), width, height}, cache.order.begin(), 0};
        found = cache.entries.emplace(std::move(key), std::move(entry)).first;
    } else {
        cache.order.splice(cache.order.begin(), cache.order, found->second.recency);
    }
    found->second.lastDrawnFrame = cache.frame;
    const CachedText& cached = found->second.text;
    const SDL_FRect destination{x, y, cached.width, cached.height};
    SDL_RenderTexture(draw.renderer, cached.texture.get(), nullptr, &destination);
}

void clearTextCache(DrawContext& draw) {
    draw.textCache.entries.clear();
    draw.textCache.order.clear();
}
