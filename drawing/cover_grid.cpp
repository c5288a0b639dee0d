#include "drawing/cover_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// How far a drawn picture may land from where its float rectangle says: the renderer rounds
// the rectangle to whole pixels and filters at the edges.
constexpr int kSlackPixels = 2;

// The first cell of a row from `column` on that is not covered; there must be one.
int firstUncovered(const CoverGrid& grid, int row, int column) {
    const std::uint64_t* words = &grid.bits[static_cast<size_t>(row * grid.wordsPerRow)];
    int word = column / 64;
    std::uint64_t open = ~words[word] & (~std::uint64_t{0} << (column % 64));
    while (open == 0) {
        open = ~words[++word];
    }
    return word * 64 + std::countr_zero(open);
}

// The last cell of a row up to `column` that is not covered; there must be one.
int lastUncovered(const CoverGrid& grid, int row, int column) {
    const std::uint64_t* words = &grid.bits[static_cast<size_t>(row * grid.wordsPerRow)];
    int word = column / 64;
    std::uint64_t open = ~words[word] & (~std::uint64_t{0} >> (63 - column % 64));
    while (open == 0) {
        open = ~words[--word];
    }
    return word * 64 + 63 - std::countl_zero(open);
}

// Bits firstColumn..lastColumn of word `word` of a row, as a mask.
std::uint64_t maskInWord(int word, int firstColumn, int lastColumn) {
    // Columns 60 to 70 need two masks: bits 60 to 63 of word 0, then bits 0 to 6 of word 1.
    const int from = std::max(firstColumn - word * 64, 0);
    const int to = std::min(lastColumn - word * 64, 63);
    // Shifting a 64-bit value by 64 is undefined, so a run reaching the word's last bit takes all
    // ones instead.
    const std::uint64_t upTo = to == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (to + 1)) - 1;
    return upTo & ~((std::uint64_t{1} << from) - 1);
}

bool spanCovered(const CoverGrid& grid, const CellSpan& span) {
    const std::uint64_t* words = &grid.bits[static_cast<size_t>(span.row * grid.wordsPerRow)];
    for (int word = span.first / 64; word <= span.last / 64; ++word) {
        const std::uint64_t mask = maskInWord(word, span.first, span.last);
        if ((words[word] & mask) != mask) {
            return false;
        }
    }
    return true;
}

void addSpan(const CoverGrid& grid, int row, int firstColumn, int lastColumn, std::vector<CellSpan>& out) {
    // Clipping comes before the narrowing to 16 bits; a run left empty, or on a row outside the
    // grid, is dropped.
    firstColumn = std::max(firstColumn, 0);
    lastColumn = std::min(lastColumn, grid.columns - 1);
    if (row >= 0 && row < grid.rows && firstColumn <= lastColumn) {
        out.push_back(CellSpan{static_cast<std::int16_t>(row), static_cast<std::int16_t>(firstColumn),
                               static_cast<std::int16_t>(lastColumn)});
    }
}

// std::floor and std::ceil of a float well inside an int's range, as an int: without the
// rounding instructions of later processors, the library's way costs a branch that the frame's
// thousands of rows cannot predict.
int floorToInt(float value) {
    const int truncated = static_cast<int>(value);
    return truncated - (value < static_cast<float>(truncated) ? 1 : 0);
}

int ceilToInt(float value) {
    const int truncated = static_cast<int>(value);
    return truncated + (value > static_cast<float>(truncated) ? 1 : 0);
}

// The cell that pixel `x` lies in: x / cell rounded down, as the float division rounds it. Below
// 2^24 that is the integers' own: the quotient is then a float's whole number only where it is
// one, and lies further from the next than a float rounds.
int cellOf(const CoverGrid& grid, int x) {
    constexpr int kExactInFloat = 1 << 24;
    if (x <= -kExactInFloat || x >= kExactInFloat) {
        return static_cast<int>(std::floor(static_cast<float>(x) / static_cast<float>(grid.cell)));
    }
    if (grid.cellShift >= 0) {
        return x >> grid.cellShift;
    }
    return x >= 0 ? x / grid.cell : -((-x + grid.cell - 1) / grid.cell);
}

// x / cell rounded towards zero, as C++ divides.
int cellTowardZero(const CoverGrid& grid, int x) {
    return grid.cellShift >= 0 && x >= 0 ? x >> grid.cellShift : x / grid.cell;
}

// The source rows that the cell row's pixels, or pixels moved onto them by rounding, read.
void sourceRowsOf(int row, int cell, const SDL_FRect& canvas, float scaleY, int& from, int& to) {
    const int top = row * cell - kSlackPixels;
    const int bottom = row * cell + cell - 1 + kSlackPixels;
    from = floorToInt((static_cast<float>(top) + 0.5f - canvas.y) / scaleY) - 1;
    to = floorToInt((static_cast<float>(bottom) + 0.5f - canvas.y) / scaleY) + 1;
}

// A zero size would make a scale zero or infinite, and no row number could be worked out from it.
bool usable(const Picture& picture, const SDL_FRect& canvas) {
    return picture.canvasWidth > 0 && picture.canvasHeight > 0 && canvas.w > 0.0f && canvas.h > 0.0f;
}

}  // namespace

void clearCoverGrid(CoverGrid& grid, int w, int h) {
    grid.width = std::max(w, 0);
    grid.height = std::max(h, 0);
    // Tomatoes are sized to the window: in a wide one each would span more cells of the same
    // size, and keeping the grid's work per tomato the same matters more than its finer edges.
    grid.cell = kCoverCell * std::max(1, (grid.width + 1199) / 1200);
    grid.cellShift = -1;
    for (int shift = 0; shift < 30; ++shift) {
        if (grid.cell == 1 << shift) {
            grid.cellShift = shift;
        }
    }
    grid.columns = (grid.width + grid.cell - 1) / grid.cell;
    grid.rows = (grid.height + grid.cell - 1) / grid.cell;
    grid.wordsPerRow = (grid.columns + 63) / 64;
    grid.bits.assign(static_cast<size_t>(grid.wordsPerRow) * static_cast<size_t>(grid.rows), 0);
    grid.changes = 0;
}

void touchedCells(const CoverGrid& grid, const Picture& picture, const SDL_FRect& canvas, std::vector<CellSpan>& out,
                  CoverScratch& scratch) {
    if (!usable(picture, canvas)) {
        return;
    }
    const SDL_FRect drawn = paintedDestination(picture, canvas);
    const int x0 = floorToInt(drawn.x) - kSlackPixels;
    const int y0 = std::max(floorToInt(drawn.y) - kSlackPixels, 0);
    const int x1 = ceilToInt(drawn.x + drawn.w) + kSlackPixels;  // exclusive
    const int y1 = std::min(ceilToInt(drawn.y + drawn.h) + kSlackPixels, grid.height);
    if (y0 >= y1) {
        return;
    }
    if (picture.paintedRows.empty()) {
        for (int row = y0 / grid.cell; row <= (y1 - 1) / grid.cell; ++row) {
            addSpan(grid, row, cellOf(grid, x0), cellTowardZero(grid, std::min(x1, grid.width) - 1), out);
        }
        return;
    }
    const float scaleX = canvas.w / static_cast<float>(picture.canvasWidth);
    const float scaleY = canvas.h / static_cast<float>(picture.canvasHeight);
    const std::vector<OpaqueRun>& runs = picture.paintedRows;
    const int lastSourceRow = static_cast<int>(runs.size()) - 1;
    // Each cell row reads a window of source rows, and the windows only move down: the rows that
    // could still hold the window's leftmost left (or rightmost right) are kept in a queue, best
    // first, so each source row is looked at once, not once for every cell row that reads it.
    scratch.lefts.resize(runs.size());
    scratch.rights.resize(runs.size());
    int* lefts = scratch.lefts.data();
    int* rights = scratch.rights.data();
    std::size_t leftsFrom = 0, leftsTo = 0, rightsFrom = 0, rightsTo = 0;
    // The windows first, all at once: their divisions then overlap one another.
    const int firstRow = y0 / grid.cell;
    const int lastRow = (y1 - 1) / grid.cell;
    scratch.windows.resize(2 * static_cast<size_t>(lastRow - firstRow + 1));
    int* windows = scratch.windows.data();
    for (int row = firstRow; row <= lastRow; ++row) {
        sourceRowsOf(row, grid.cell, canvas, scaleY, windows[2 * (row - firstRow)], windows[2 * (row - firstRow) + 1]);
    }
    int next = 0;  // the first source row not yet queued
    for (int row = firstRow; row <= lastRow; ++row) {
        const int from = std::max(windows[2 * (row - firstRow)], 0);
        const int to = std::min(windows[2 * (row - firstRow) + 1], lastSourceRow);
        for (next = std::max(next, from); next <= to; ++next) {
            const OpaqueRun run = runs[static_cast<size_t>(next)];
            if (run.left > run.right) {
                continue;  // nothing painted on it
            }
            while (leftsTo > leftsFrom && runs[static_cast<size_t>(lefts[leftsTo - 1])].left >= run.left) {
                --leftsTo;
            }
            lefts[leftsTo++] = next;
            while (rightsTo > rightsFrom && runs[static_cast<size_t>(rights[rightsTo - 1])].right <= run.right) {
                --rightsTo;
            }
            rights[rightsTo++] = next;
        }
        while (leftsFrom < leftsTo && lefts[leftsFrom] < from) {
            ++leftsFrom;
        }
        while (rightsFrom < rightsTo && rights[rightsFrom] < from) {
            ++rightsFrom;
        }
        if (leftsFrom == leftsTo) {
            continue;  // nothing painted reaches this cell row
        }
        const int left = runs[static_cast<size_t>(lefts[leftsFrom])].left;
        const int right = runs[static_cast<size_t>(rights[rightsFrom])].right;
        const int from_x = floorToInt(canvas.x + static_cast<float>(left) * scaleX) - kSlackPixels;
        const int to_x = ceilToInt(canvas.x + static_cast<float>(right + 1) * scaleX) + kSlackPixels;
        addSpan(grid, row, cellOf(grid, from_x), cellTowardZero(grid, std::min(to_x, grid.width) - 1), out);
    }
}

void coveredCells(const CoverGrid& grid, const Picture& picture, const SDL_FRect& canvas, std::vector<CellSpan>& out,
                  CoverScratch& scratch) {
    if (picture.opaqueRows.empty() || !usable(picture, canvas)) {
        return;
    }
    const float scaleX = canvas.w / static_cast<float>(picture.canvasWidth);
    const float scaleY = canvas.h / static_cast<float>(picture.canvasHeight);
    const int rows = static_cast<int>(picture.opaqueRows.size());
    int firstRow = std::max(floorToInt(canvas.y) / grid.cell, 0);
    int lastRow = std::min(ceilToInt(canvas.y + canvas.h) / grid.cell, grid.rows - 1);
    const auto sourceRowOf = [&](int y) { return floorToInt((static_cast<float>(y) + 0.5f - canvas.y) / scaleY); };
    // A cell row is covered only when every row its pixels read has an opaque run: one reading a
    // row above the first such, or below the last, is not. Which source row a pixel row reads
    // only grows downwards, so the cell rows worth working out are found by halving.
    const auto empty = [&](int sourceRow) {
        const OpaqueRun run = picture.opaqueRows[static_cast<size_t>(sourceRow)];
        return run.left > run.right;
    };
    int firstOpaque = 0;
    while (firstOpaque < rows && empty(firstOpaque)) {
        ++firstOpaque;
    }
    if (firstOpaque == rows) {
        return;
    }
    int lastOpaque = rows - 1;
    while (empty(lastOpaque)) {
        --lastOpaque;
    }
    int from = firstRow, to = lastRow + 1;  // the first whose top pixel row reads firstOpaque or below
    while (from < to) {
        const int middle = from + (to - from) / 2;
        if (sourceRowOf(middle * grid.cell - kSlackPixels) >= firstOpaque) {
            to = middle;
        } else {
            from = middle + 1;
        }
    }
    firstRow = from;
    to = lastRow + 1;  // then the first whose bottom pixel row reads below lastOpaque
    while (from < to) {
        const int middle = from + (to - from) / 2;
        if (sourceRowOf(middle * grid.cell + grid.cell - 1 + kSlackPixels) > lastOpaque) {
            to = middle;
        } else {
            from = middle + 1;
        }
    }
    lastRow = from - 1;
    if (firstRow > lastRow) {
        return;
    }
    // What each pixel row's source row certainly covers, worked out once and all at once (their
    // divisions then overlap one another): the windows of neighbouring cell rows share rows.
    const int firstY = firstRow * grid.cell - kSlackPixels;
    const int lastY = lastRow * grid.cell + grid.cell - 1 + kSlackPixels;
    scratch.reaches.resize(static_cast<size_t>(lastY - firstY + 1));
    CoverScratch::Reach* reaches = scratch.reaches.data();
    for (int y = firstY; y <= lastY; ++y) {
        const int sourceRow = sourceRowOf(y);
        CoverScratch::Reach reach;
        if (sourceRow >= 0 && sourceRow < rows) {
            const OpaqueRun run = picture.opaqueRows[static_cast<size_t>(sourceRow)];
            if (run.left <= run.right) {
                reach = CoverScratch::Reach{canvas.x + static_cast<float>(run.left) * scaleX,
                                            canvas.x + static_cast<float>(run.right + 1) * scaleX, true};
            }
        }
        reaches[y - firstY] = reach;
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        // Every pixel of the cell row, and those rounding could move onto it, must be opaque.
        const int top = row * grid.cell - kSlackPixels;
        const int bottom = row * grid.cell + grid.cell - 1 + kSlackPixels;
        float left = -1e9f;
        float right = 1e9f;
        bool covered = true;
        for (int y = top; y <= bottom; ++y) {
            const CoverScratch::Reach& reach = reaches[y - firstY];
            covered = covered && reach.opaque;
            left = std::max(left, reach.left);
            right = std::min(right, reach.right);
        }
        if (!covered) {
            continue;
        }
        const int x0 = ceilToInt(left) + kSlackPixels;
        const int x1 = floorToInt(right) - kSlackPixels;  // exclusive
        if (x1 <= x0) {
            continue;
        }
        // Whole cells only: from the first cell starting at or after x0 to the last ending by x1.
        const int firstColumn = x0 >= 0 ? cellTowardZero(grid, x0 + grid.cell - 1) : 0;
        addSpan(grid, row, firstColumn, cellOf(grid, x1) - 1, out);
    }
}

bool allCovered(const CoverGrid& grid, const CellSpan* spans, std::size_t count, SDL_Rect* uncovered) {
    int boxLeft = grid.columns, boxRight = -1, boxTop = grid.rows, boxBottom = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const CellSpan& span = spans[i];
        if (spanCovered(grid, span)) {
            continue;
        }
        if (uncovered == nullptr) {
            return false;
        }
        const int first = firstUncovered(grid, span.row, span.first);
        const int last = lastUncovered(grid, span.row, span.last);
        boxLeft = std::min(boxLeft, first);
        boxRight = std::max(boxRight, last);
        boxTop = std::min(boxTop, static_cast<int>(span.row));
        boxBottom = std::max(boxBottom, static_cast<int>(span.row));
    }
    if (boxRight < 0) {
        return true;
    }
    *uncovered = SDL_Rect{boxLeft * grid.cell, boxTop * grid.cell, (boxRight - boxLeft + 1) * grid.cell,
                          (boxBottom - boxTop + 1) * grid.cell};
    return false;
}

void cover(CoverGrid& grid, const CellSpan* spans, std::size_t count) {
    ++grid.changes;
    for (std::size_t i = 0; i < count; ++i) {
        const CellSpan& span = spans[i];
        std::uint64_t* words = &grid.bits[static_cast<size_t>(span.row * grid.wordsPerRow)];
        for (int word = span.first / 64; word <= span.last / 64; ++word) {
            words[word] |= maskInWord(word, span.first, span.last);
        }
    }
}
