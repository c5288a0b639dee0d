// Every picture, the tomato animation and the interface font travel inside the program as
// read-only byte arrays, looked up by the file name the rest of the program writes. A name the
// program does not carry falls through to the file of that name on disk, so an asset can still
// be supplied beside the program.
#pragma once

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <span>

struct EmbeddedAsset {
    const char* name;  // path relative to the asset folder, '/' separated
    const unsigned char* data;
    std::uint64_t size;
};

// The window icon, read directly by start-up rather than through the lookup.
extern "C" const unsigned char embedded_icon_png[];
extern const std::size_t embedded_icon_png_size;

// The generated table, sorted by name in byte order.
std::span<const EmbeddedAsset> embeddedAssetTable();

// Lookup in any table of the same shape; the sprite loader's tests hand it their own.
const EmbeddedAsset* findAssetIn(std::span<const EmbeddedAsset> table, const char* name);
const EmbeddedAsset* findEmbeddedAsset(const char* name);

// Decodes the named picture, from the store when it is there, else from disk with the
// caller's own name. Null on failure, with SDL's error text describing it.
SDL_Texture* loadAssetTexture(SDL_Renderer* renderer, const char* name);

// Decodes the named picture into a surface, by the same rule.
SDL_Surface* loadSurfaceFrom(std::span<const EmbeddedAsset> table, const char* name);

// Opens the named font at a point size, by the same rule.
TTF_Font* openEmbeddedFont(const char* name, float pointSize);

// The interface font (Comic Neue) at a point size, with the second typeface (letters.otf, cut to
// the letters of the game's texts that Comic Neue lacks) behind it as its fallback, shaped in
// one run through HarfBuzz. `letters` receives the second face, which must be closed after the
// font and kept at the same size. Null on failure, with SDL's error saying why.
TTF_Font* openInterfaceFont(float pointSize, TTF_Font*& letters);
