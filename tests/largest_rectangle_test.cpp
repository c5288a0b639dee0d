// The largest rectangle of set cells, held to an exhaustive search on small grids.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "base/largest_rectangle.h"

namespace {

// Tries every pair of opposite corners and checks each cell between them. That is far too slow for
// large grids but plain enough to trust as the reference on grids of at most 9 by 9. It returns 0
// when no cell is set.
long bruteForceLargest(const std::vector<std::uint8_t>& cells, int w, int h) {
    long best = 0;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            for (int y1 = y0; y1 < h; ++y1) {
                for (int x1 = x0; x1 < w; ++x1) {
                    bool all = true;
                    for (int y = y0; y <= y1 && all; ++y) {
                        for (int x = x0; x <= x1 && all; ++x) {
                            all = cells[static_cast<std::size_t>(y * w + x)] != 0;
                        }
                    }
                    if (all) {
                        // Both corners are inside the rectangle, hence the + 1: a single cell has
                        // x0 = x1 and counts as 1.
                        best = std::max(best, static_cast<long>(x1 - x0 + 1) * (y1 - y0 + 1));
                    }
                }
            }
        }
    }
    return best;
}

// A rectangle of no size passes, since the loops never run.
bool allSet(const std::vector<std::uint8_t>& cells, int w, const CellRect& r) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            if (cells[static_cast<std::size_t>(y * w + x)] == 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

TEST(LargestRectangle, FindsTheLargestOnAnyGrid) {
    // The fixed seed gives the same 300 grids every run, so a reported round can be repeated.
    std::mt19937 rng(3);
    for (int round = 0; round < 300; ++round) {
        const int w = 1 + static_cast<int>(rng() % 9);
        const int h = 1 + static_cast<int>(rng() % 9);
        const unsigned density = 1 + rng() % 9;  // of ten cells, how many are set
        std::vector<std::uint8_t> cells(static_cast<std::size_t>(w * h));
        for (auto& cell : cells) {
            cell = rng() % 10 < density ? 1 : 0;
        }
        const CellRect found = largestSetRectangle(cells, w, h);
        // Only areas are compared, because several rectangles can tie for largest. The bounds are
        // asserted before allSet, which would otherwise index outside the grid.
        ASSERT_EQ(static_cast<long>(found.w) * found.h, bruteForceLargest(cells, w, h)) << "round " << round;
        ASSERT_TRUE(found.x >= 0 && found.y >= 0 && found.x + found.w <= w && found.y + found.h <= h);
        ASSERT_TRUE(allSet(cells, w, found)) << "round " << round;
    }
}

TEST(LargestRectangle, NothingSetOrNoGridFindsNothing) {
    const std::vector<std::uint8_t> clear(12, 0);
    EXPECT_EQ(largestSetRectangle(clear, 4, 3).w, 0);
    EXPECT_EQ(largestSetRectangle({}, 0, 0).w, 0);
    // Fewer cells than the size says: nothing rather than reading past them.
    EXPECT_EQ(largestSetRectangle(std::vector<std::uint8_t>(5, 1), 4, 3).w, 0);
}
