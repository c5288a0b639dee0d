#include "base/largest_rectangle.h"

#include <vector>

// Row by row, each column's run of set cells ending at the row is a bar of a histogram; the
// largest rectangle under a histogram is found with a stack of the bars still rising, so the
// whole grid takes one pass.
CellRect largestSetRectangle(std::span<const std::uint8_t> cells, int w, int h) {
    CellRect best;
    if (w <= 0 || h <= 0 || cells.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
        return best;
    }
    std::vector<int> heights(static_cast<std::size_t>(w), 0);
    std::vector<int> rising;  // columns whose bars are still open, lowest first
    rising.reserve(static_cast<std::size_t>(w) + 1);
    std::int64_t bestArea = 0;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = cells.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x) {
            heights[static_cast<std::size_t>(x)] = row[x] != 0 ? heights[static_cast<std::size_t>(x)] + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= w; ++x) {
            const int height = x < w ? heights[static_cast<std::size_t>(x)] : 0;
            while (!rising.empty() && heights[static_cast<std::size_t>(rising.back())] >= height) {
                const int top = heights[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const std::int64_t area = static_cast<std::int64_t>(top) * (x - left);
                if (area > bestArea) {
                    bestArea = area;
                    best = CellRect{left, y - top + 1, x - left, top};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}
