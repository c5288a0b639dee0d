// Which of a frame's tomatoes are hidden under fully opaque tomatoes drawn after them: worked out
// from the top down on a cover grid (drawing/cover_grid.h), a hidden one is not drawn at all, and
// of another only the part outside what is certainly covered. In the late game a hundred kids
// pile their tomatoes at the very same places, so most of the 1,500 in flight or stuck on Yorl
// are hidden; the shapes are worked out once per picture and place in a frame.
//
// The grid is in the units the tomatoes are drawn in: window pixels where they are copied from
// the scaled sheet, or layout units where the renderer scales them, which only at a whole scale
// are whole squares of pixels. The field's pixel test holds the result to the plain drawing.
#pragma once

#include <SDL3/SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "drawing/cover_grid.h"
#include "drawing/tomato_drawing.h"
#include "rules/tomato.h"

// The cells one tomato picture touches and covers at one place, worked out once a frame: the
// kids' tomatoes pile up at the very same place, frame after frame of the animation.
struct TomatoShape {
    int slot = -1;  // the picture (see pictureInSlot) and the place of its canvas
    float x = 0.0f;
    float y = 0.0f;
    std::uint32_t generation = 0;  // the entry is in use in the frame of this generation

    std::uint32_t touched = 0;  // into HiddenTomatoes::spans
    std::uint32_t touchedCount = 0;
    std::uint32_t covered = 0;
    std::uint32_t coveredCount = 0;
    bool coverApplied = false;  // its covered cells are in the grid already

    // Cells are only ever covered within a frame, so what one tomato of the shape found holds
    // for the next as far as it goes: once all covered, it stays so; otherwise only the rows of
    // the uncovered box it found can have changed, and only when cells were covered since.
    bool hidden = false;
    bool checked = false;
    std::uint32_t checkedAt = 0;  // CoverGrid::changes at that check
    SDL_Rect uncovered{};         // what it found, in grid units
};

struct HiddenTomatoes {
    CoverGrid cover;                   // scratch space, reused every frame
    std::vector<std::uint8_t> hidden;  // per tomato: 1 when not to be drawn
    std::vector<SDL_Rect> uncovered;   // per tomato, in grid units: outside it, all it draws is covered
    std::vector<TomatoShape> shapes;   // open addressing, a power of two in size
    std::uint32_t shapeGeneration = 0;
    std::vector<CellSpan> spans;
    CoverScratch scratch;
};

// Works out which `tomatoes` are hidden, for a field of w by h layout units and a grid of
// `gridScale` units a layout unit. The misses are drawn under everything else (Yorl and the
// kids, which hide nothing here), so the others are worked out first.
void findHiddenTomatoes(HiddenTomatoes& found, std::span<const Tomato> tomatoes, const TomatoScene& looks, int w, int h,
                        float gridScale);
