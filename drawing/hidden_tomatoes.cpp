#include "drawing/hidden_tomatoes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

std::size_t shapeHash(int slot, float x, float y) {
    std::uint32_t bitsX = 0, bitsY = 0;
    std::memcpy(&bitsX, &x, sizeof bitsX);
    std::memcpy(&bitsY, &y, sizeof bitsY);
    return (static_cast<std::size_t>(bitsX) * 0x9E3779B1u) ^ (static_cast<std::size_t>(bitsY) * 0x85EBCA6Bu) ^
           static_cast<std::size_t>(slot);
}

// Empties the shape table for a frame of `tomatoes`: a new generation makes every entry free,
// and the table only grows, so a frame allocates nothing once the pile has been seen.
void clearShapes(HiddenTomatoes& kept, std::size_t tomatoes) {
    std::size_t size = 64;
    while (size < 2 * tomatoes) {
        size *= 2;
    }
    if (size > kept.shapes.size() || ++kept.shapeGeneration == 0) {
        kept.shapes.assign(std::max(size, kept.shapes.size()), TomatoShape{});
        kept.shapeGeneration = 1;
    }
}

// The canvas in the grid's units: `gridScale` of them a layout unit.
SDL_FRect onGrid(const SDL_FRect& canvas, float gridScale) {
    return SDL_FRect{canvas.x * gridScale, canvas.y * gridScale, canvas.w * gridScale, canvas.h * gridScale};
}

TomatoShape& shapeOf(HiddenTomatoes& kept, const TomatoLook& look, float gridScale) {
    const float x = look.canvas.x + 0.0f;  // no -0, which equals 0 but hashes apart
    const float y = look.canvas.y + 0.0f;
    const std::size_t mask = kept.shapes.size() - 1;
    std::size_t at = shapeHash(look.slot, x, y) & mask;
    while (kept.shapes[at].generation == kept.shapeGeneration &&
           !(kept.shapes[at].slot == look.slot && kept.shapes[at].x == x && kept.shapes[at].y == y)) {
        at = (at + 1) & mask;
    }
    TomatoShape& shape = kept.shapes[at];
    if (shape.generation != kept.shapeGeneration) {
        shape = TomatoShape{look.slot, x, y, kept.shapeGeneration};
        shape.touched = static_cast<std::uint32_t>(kept.spans.size());
        const SDL_FRect canvas = onGrid(look.canvas, gridScale);
        touchedCells(kept.cover, *look.picture, canvas, kept.spans, kept.scratch);
        shape.touchedCount = static_cast<std::uint32_t>(kept.spans.size()) - shape.touched;
    }
    return shape;
}

// Whether all the cells a shape touches are covered now. After an earlier check, the rows
// outside the box it left uncovered were all covered then, and still are.
void check(const CoverGrid& grid, const CellSpan* touched, std::size_t count, TomatoShape& shape) {
    const CellSpan* from = touched;
    const CellSpan* to = touched + count;
    if (shape.checked) {
        const int top = shape.uncovered.y / grid.cell;
        const int bottom = (shape.uncovered.y + shape.uncovered.h) / grid.cell - 1;
        from = std::lower_bound(from, to, top, [](const CellSpan& span, int row) { return span.row < row; });
        to = std::upper_bound(from, to, bottom, [](int row, const CellSpan& span) { return row < span.row; });
    }
    shape.hidden = allCovered(grid, from, static_cast<std::size_t>(to - from), &shape.uncovered);
    shape.checked = true;
    shape.checkedAt = grid.changes;
}

// Works out, from the top down, which tomatoes (the misses or the others) are hidden under
// opaque tomatoes drawn after them; `kept.cover` already holds what lies above them all.
void findHidden(HiddenTomatoes& kept, std::span<const Tomato> tomatoes, const TomatoScene& looks, bool missed,
                float gridScale) {
    for (std::size_t i = tomatoes.size(); i-- > 0;) {
        const Tomato& tomato = tomatoes[i];
        if (tomato.missed != missed) {
            continue;
        }
        const TomatoLook look = tomatoLook(tomato, looks);
        if (look.picture == nullptr) {
            continue;  // the stand-in square is always drawn
        }
        TomatoShape& shape = shapeOf(kept, look, gridScale);
        if (!shape.hidden && (!shape.checked || shape.checkedAt != kept.cover.changes)) {
            check(kept.cover, kept.spans.data() + shape.touched, shape.touchedCount, shape);
        }
        if (shape.hidden) {
            kept.hidden[i] = 1;
            continue;
        }
        kept.uncovered[i] = shape.uncovered;
        if (tomato.phase != TomatoPhase::Fading && !shape.coverApplied) {
            // Worked out only now: most shapes are hidden, or fading, and cover nothing.
            shape.covered = static_cast<std::uint32_t>(kept.spans.size());
            coveredCells(kept.cover, *look.picture, onGrid(look.canvas, gridScale), kept.spans, kept.scratch);
            shape.coveredCount = static_cast<std::uint32_t>(kept.spans.size()) - shape.covered;
            cover(kept.cover, kept.spans.data() + shape.covered, shape.coveredCount);
            shape.coverApplied = true;
        }
    }
}

}  // namespace

void findHiddenTomatoes(HiddenTomatoes& found, std::span<const Tomato> tomatoes, const TomatoScene& looks, int w, int h,
                        float gridScale) {
    const int gridW = static_cast<int>(std::ceil(static_cast<float>(w) * gridScale));
    const int gridH = static_cast<int>(std::ceil(static_cast<float>(h) * gridScale));
    found.hidden.assign(tomatoes.size(), 0);
    found.uncovered.assign(tomatoes.size(), SDL_Rect{0, 0, gridW, gridH});
    clearCoverGrid(found.cover, gridW, gridH);
    clearShapes(found, tomatoes.size());
    found.spans.clear();
    findHidden(found, tomatoes, looks, false, gridScale);  // the hits and the flying, drawn last
    findHidden(found, tomatoes, looks, true, gridScale);   // then the misses, under Yorl and the kids
}
