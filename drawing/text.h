// All interface text, drawn in the one 18-point font through the context's cache of rendered
// strings: the font engine runs once per text and colour, although every screen redraws all
// its text every frame. Sizes and places are in layout units; the pictures are rasterised at
// the context's scale.
#pragma once

#include <SDL3/SDL.h>

#include <string>
#include <vector>

#include "drawing/draw_context.h"

std::string textCacheKey(const std::string& text, SDL_Color color);

// Marks the start of a new frame: textures drawn before it may be evicted again.
void textCacheNewFrame(DrawContext& draw);

// The interface font's size (and its fallback's, which must match it), in the font's points at
// the context's pixels.
void setFontPixels(DrawContext& draw, float size);

void drawText(DrawContext& draw, float x, float y, const std::string& text, SDL_Color color);

// A line of text a screen shows, laid out before it is drawn: where its top left lies, in
// layout units, what it says and in which colour.
struct TextLine {
    float x = 0.0f;
    float y = 0.0f;
    std::string text;
    SDL_Color colour{};
};

void drawLines(DrawContext& draw, const std::vector<TextLine>& lines);

// The same, at `opacity` (0 to 1) of the colour's own alpha: a fading text keeps one cached
// picture instead of one per step of its fade. With `points`, at that size of the interface font
// instead of its own.
void drawTextFaded(DrawContext& draw, float x, float y, const std::string& text, SDL_Color color, float opacity,
                   float points = 0.0f);

// The size `text` takes at `points` of the interface font, in layout units, from the picture
// drawTextFaded draws of it (rendered and kept on first use); zero without a font.
SDL_FPoint measureTextAt(DrawContext& draw, const std::string& text, SDL_Color color, float points);

// The smallest rectangle that holds every pixel of `surface` that is not wholly transparent,
// in the surface's own pixels; empty for a surface with none.
SDL_FRect inkBounds(SDL_Surface* surface);

// The size `text` takes in the interface font, in layout units; zero without a font.
SDL_FPoint measureText(const DrawContext& draw, const std::string& text);

// The words of `id` (its fields filled in) in the context's language.
std::string textFor(const DrawContext& draw, TextId id, const std::vector<TextField>& fields = {});

// Where a line saying `shown` starts so that it is centred where the English line `english`
// stands at `englishX`: the English line keeps its own place to the pixel, and a translation,
// longer or shorter, stands on the same middle.
float centredLikeEnglish(const DrawContext& draw, float englishX, const std::string& english,
                         const std::string& shown);

// Destroys every cached texture; the cache can be filled again afterwards.
void clearTextCache(DrawContext& draw);
