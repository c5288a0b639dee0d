/*
 * Turns strings into textures, keeps them in a cache ordered by last use, and draws them at their
 * size in layout units. Drawing and measureTextAt share one lookup, which renders a missing text
 * and marks the entry as used in the current frame; measureText asks the font directly and caches
 * nothing. The frame counter has to advance between frames, because eviction spares what the
 * current frame has used.
 */
#include "drawing/text.h"

#include <algorithm>

#include "base/log.h"

namespace {

// The back of the order is the entry used longest ago, so once that one belongs to this frame, the
// rest do too. The cache may then grow past its capacity until a later frame.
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

// The separator keeps the text's own digits apart from the colour's: "+5" in the dark ink becomes
// "+5", the separator, then "75,35,55,255".
std::string textCacheKey(const std::string& text, SDL_Color color) {
    std::string key = text;
    key += '\x1F';
    key += std::to_string(color.r) + ',' + std::to_string(color.g) + ',' + std::to_string(color.b) + ',' +
           std::to_string(color.a);
    return key;
}

void textCacheNewFrame(DrawContext& draw) { ++draw.textCache.frame; }

void setFontPixels(DrawContext& draw, float size) {
    TTF_SetFontSize(draw.font, size);
    if (draw.letters != nullptr) {
        TTF_SetFontSize(draw.letters, size);
    }
}

namespace {

// `text` rendered in `color`, at `points` of the font where that is not 0 (the font returns to
// the interface size afterwards, at the context's scale).
SurfaceHandle renderText(DrawContext& draw, const std::string& text, SDL_Color color, float points) {
    if (points <= 0.0f) {
        return SurfaceHandle{TTF_RenderText_Blended(draw.font, text.data(), text.size(), color)};
    }
    // Read back from the font, so it already includes the scale and is restored without
    // multiplying again. At scale 2, a 32-point text is rasterised at 64 and its measured size is
    // halved later.
    const float interfaceSize = TTF_GetFontSize(draw.font);
    setFontPixels(draw, points * draw.scale);
    SurfaceHandle surface{TTF_RenderText_Blended(draw.font, text.data(), text.size(), color)};
    setFontPixels(draw, interfaceSize);
    return surface;
}

// The cached picture of `text` in `color` (at `points`, where not 0), rendered on first use;
// null when it cannot be.
const CachedText* cachedText(DrawContext& draw, const std::string& text, SDL_Color color, float points = 0.0f) {
    if (draw.font == nullptr || draw.renderer == nullptr || text.empty()) {
        return nullptr;
    }
    TextCache& cache = draw.textCache;
    std::string key = textCacheKey(text, color);
    if (points > 0.0f) {
        key += '\x1F' + std::to_string(points);  // the interface size's keys stay as they were
    }
    auto found = cache.entries.find(key);
    if (found == cache.entries.end()) {
        SurfaceHandle surface = renderText(draw, text, color, points);
        if (surface == nullptr) {
            sayError(draw.log, Message{TextId::TextRenderingFailed, {{"reason", SDL_GetError()}}});
            return nullptr;
        }
        TextureHandle texture{SDL_CreateTextureFromSurface(draw.renderer, surface.get())};
        if (texture == nullptr) {
            return nullptr;
        }
        // Rasterised at the display's density; drawn at its size in layout units.
        const float width = static_cast<float>(surface->w) / draw.scale;
        const float height = static_cast<float>(surface->h) / draw.scale;
        // Room is made only once the texture exists, so a failed rendering costs no cached entry,
        // and before the new key joins the order, so it cannot be the one evicted.
        evictIfFull(cache);
        cache.order.push_front(key);
        TextCache::Entry entry{CachedText{std::move(texture), width, height}, cache.order.begin(), 0};
        found = cache.entries.emplace(std::move(key), std::move(entry)).first;
    } else {
        // Splicing moves the list node itself to the front, so the position stored in the entry
        // stays valid.
        cache.order.splice(cache.order.begin(), cache.order, found->second.recency);
    }
    // Measuring counts as use too, so a text measured now keeps its texture through this frame's
    // evictions.
    found->second.lastDrawnFrame = cache.frame;
    return &found->second.text;
}

}  // namespace

void drawText(DrawContext& draw, float x, float y, const std::string& text, SDL_Color color) {
    if (const CachedText* cached = cachedText(draw, text, color)) {
        const SDL_FRect destination{x, y, cached->width, cached->height};
        SDL_RenderTexture(draw.renderer, cached->texture.get(), nullptr, &destination);
    }
}

void drawLines(DrawContext& draw, const std::vector<TextLine>& lines) {
    for (const TextLine& line : lines) {
        drawText(draw, line.x, line.y, line.text, line.colour);
    }
}

void drawTextFaded(DrawContext& draw, float x, float y, const std::string& text, SDL_Color color, float opacity,
                   float points) {
    if (const CachedText* cached = cachedText(draw, text, color, points)) {
        const SDL_FRect destination{x, y, cached->width, cached->height};
        // The opacity is a setting of the shared cached texture; without the reset below, the next
        // plain draw of this entry would come out faded.
        SDL_SetTextureAlphaModFloat(cached->texture.get(), opacity);
        SDL_RenderTexture(draw.renderer, cached->texture.get(), nullptr, &destination);
        SDL_SetTextureAlphaModFloat(cached->texture.get(), 1.0f);
    }
}

// Renders and caches the text just as drawing does, so a draw with the same text, colour and
// points reuses the texture.
SDL_FPoint measureTextAt(DrawContext& draw, const std::string& text, SDL_Color color, float points) {
    const CachedText* cached = cachedText(draw, text, color, points);
    return cached != nullptr ? SDL_FPoint{cached->width, cached->height} : SDL_FPoint{0.0f, 0.0f};
}

SDL_FRect inkBounds(SDL_Surface* surface) {
    // Starting from inverted bounds lets the first inked pixel set all four edges; if there is
    // none, right stays at -1 and the result is an empty rectangle.
    int left = surface->w;
    int top = surface->h;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r = 0, g = 0, b = 0, a = 0;
            if (SDL_ReadSurfacePixel(surface, x, y, &r, &g, &b, &a) && a > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return SDL_FRect{};
    }
    // Both edges are inked pixels, hence the added one: columns 3 to 7 make a width of 5.
    return SDL_FRect{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
                     static_cast<float>(bottom - top + 1)};
}

SDL_FPoint measureText(const DrawContext& draw, const std::string& text) {
    int w = 0;
    int h = 0;
    if (draw.font == nullptr || text.empty() || !TTF_GetStringSize(draw.font, text.data(), text.size(), &w, &h)) {
        return SDL_FPoint{0.0f, 0.0f};
    }
    return SDL_FPoint{static_cast<float>(w) / draw.scale, static_cast<float>(h) / draw.scale};
}

std::string textFor(const DrawContext& draw, TextId id, const std::vector<TextField>& fields) {
    return fillPattern(textPattern(draw.language, id), fields, draw.language);
}

float centredLikeEnglish(const DrawContext& draw, float englishX, const std::string& english,
                         const std::string& shown) {
    if (shown == english) {
        return englishX;
    }
    // Shifts by half the difference in width, so both texts share a centre: English 100 wide at x
    // = 50 and a shown text 60 wide give x = 70. A wider text moves left.
    return englishX + (measureText(draw, english).x - measureText(draw, shown).x) * 0.5f;
}

// Entries hold positions in the order, so both are emptied together. Keys include neither the
// scale nor the interface font's size, so after a change of either, old pictures would still be
// found unless this is called.
void clearTextCache(DrawContext& draw) {
    draw.textCache.entries.clear();
    draw.textCache.order.clear();
}
