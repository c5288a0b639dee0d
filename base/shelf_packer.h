// Places rectangles on a sheet of a fixed width the simplest way that serves a few dozen pictures
// made once: left to right along a shelf as high as its highest, a new shelf below when one is
// full, a gap around each so that filtering at a picture's edge never reads its neighbour.
#pragma once

#include <algorithm>

struct ShelfPlace {
    int x = 0;
    int y = 0;
};

struct ShelfPacker {
    int width = 0;  // the sheet's
    int gap = 1;
    int x = 0;
    int y = 0;
    int shelfHeight = 0;

    // Where a w by h rectangle goes; one wider than the sheet gets a shelf of its own (and is cut).
    ShelfPlace place(int w, int h) {
        if (x > 0 && x + w > width) {
            x = 0;
            y += shelfHeight + gap;
            shelfHeight = 0;
        }
        const ShelfPlace at{x, y};
        x += w + gap;
        shelfHeight = std::max(shelfHeight, h);
        return at;
    }

    // The sheet's height so far: at least one row.
    int height() const { return std::max(y + shelfHeight, 1); }
};
