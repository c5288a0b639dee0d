// Which parts of the window are already hidden under fully opaque pictures drawn later in the
// frame. The play field is worked out from the top layer down: a tomato whose every pixel lies
// under such pictures cannot change the frame and is not drawn. It is worked out in the units
// the pictures are drawn in (window pixels, or layout units where each is a square of pixels):
// the grid is coarse (cells of 2 by 2 units, larger in wide windows) and errs on the side of
// drawing: a cell counts as covered only when all of it certainly is.
#pragma once

#include <SDL3/SDL.h>

#include <cstdint>
#include <vector>

#include "assets/picture.h"

constexpr int kCoverCell = 2;  // units, in a window up to 1200 wide; a multiple of it in wider ones

struct CoverGrid {
    int cell = kCoverCell;
    int cellShift = 1;  // log2 of `cell` where it is a power of two, else -1: cells found by shifting
    int width = 0;
    int height = 0;
    int columns = 0;
    int rows = 0;
    int wordsPerRow = 0;
    std::vector<std::uint64_t> bits;  // one bit a cell, row by row
    std::uint32_t changes = 0;        // how often cells were covered since it was emptied
};

// A run of cells on one row of the grid.
struct CellSpan {
    std::int16_t row = 0;
    std::int16_t first = 0;
    std::int16_t last = 0;
};

// Memory the search reuses from one picture to the next.
struct CoverScratch {
    std::vector<int> lefts;
    std::vector<int> rights;
    std::vector<int> windows;
    struct Reach {  // what one pixel row certainly covers
        float left = 0.0f;
        float right = 0.0f;
        bool opaque = false;
    };
    std::vector<Reach> reaches;
};

// Empties the grid for a window of w by h; memory is kept between frames of the same size.
void clearCoverGrid(CoverGrid& grid, int w, int h);

// The cells that drawing a picture stretched as a whole canvas over `canvas` could touch: by
// its shape, row by row, when that is known, else by its painted rectangle. Appended to `out`,
// one span a row at most, row after row.
void touchedCells(const CoverGrid& grid, const Picture& picture, const SDL_FRect& canvas, std::vector<CellSpan>& out,
                  CoverScratch& scratch);

// The cells that drawing it fully opaque certainly covers. Appended to `out`.
void coveredCells(const CoverGrid& grid, const Picture& picture, const SDL_FRect& canvas, std::vector<CellSpan>& out,
                  CoverScratch& scratch);

// True when every one of the cells is covered. When not, `uncovered` (when given) receives a
// rectangle, in the grid's units, outside which every one of them is.
bool allCovered(const CoverGrid& grid, const CellSpan* spans, std::size_t count, SDL_Rect* uncovered = nullptr);

void cover(CoverGrid& grid, const CellSpan* spans, std::size_t count);
