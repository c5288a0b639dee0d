// A picture kept lean: only its painted part, with a one-pixel transparent margin, lives in a
// texture (the tomato animation's frames all share one texture). Drawing maps that part to where
// it lies when the whole canvas is stretched over a rectangle, so the result is the same as
// drawing the whole canvas.
#pragma once

#include <SDL3/SDL.h>

#include <cstdint>
#include <vector>

// A run of pixels on one row of a canvas; empty (left > right) on rows without one. As an opaque
// run it lies well inside the painted shape: every pixel within two pixels of it is fully
// opaque too, so a scaled, filtered drawing of the picture is fully opaque wherever it maps to.
struct OpaqueRun {
    std::int16_t left = 0;
    std::int16_t right = -1;
};

struct Picture {
    SDL_Texture* texture = nullptr;  // owned by the sprite set
    SDL_Rect source{};               // the painted part, in the texture
    SDL_Rect painted{};              // the same part, in canvas pixels
    int canvasWidth = 0;
    int canvasHeight = 0;
    std::vector<OpaqueRun> opaqueRows;   // one per canvas row; empty when not worked out
    std::vector<OpaqueRun> paintedRows;  // each row's leftmost to rightmost painted pixel, likewise
};

// Where the painted part lands when the whole canvas is stretched over `canvas`.
SDL_FRect paintedDestination(const Picture& picture, const SDL_FRect& canvas);

// Draws the picture's painted part stretched as the whole canvas over `canvas` would be.
void drawPicture(SDL_Renderer* renderer, const Picture& picture, const SDL_FRect& canvas);
