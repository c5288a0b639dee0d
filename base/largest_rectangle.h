// The largest rectangle all of whose cells are set, in a grid of cells row by row: where a
// picture is wholly opaque, for copying that part instead of blending it.
#pragma once

#include <cstdint>
#include <span>

struct CellRect {
    int x = 0;
    int y = 0;
    int w = 0;  // 0: no cell is set
    int h = 0;
};

// `cells` holds w * h cells, row after row; a cell is set when it is not 0.
CellRect largestSetRectangle(std::span<const std::uint8_t> cells, int w, int h);
