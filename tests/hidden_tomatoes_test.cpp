// Which tomatoes are left out as hidden, against the rules worked out the plain way: a grid of
// one flag a cell, and for every tomato, from the top down, every cell row of it read from its
// picture afresh (no shapes shared between tomatoes, no spans, no bits, nothing remembered). The
// fast search must decide the same for every tomato, and leave the same part of every drawn one,
// in varied and random scenes: piles at the very same places, tomatoes off the field's edges,
// every phase, the looks with pictures of their own, pictures of twice the density, and
// pictures with gaps, without rows worked out or with nothing opaque.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "drawing/hidden_tomatoes.h"
#include "tests/harness.h"

namespace {

constexpr int kSlack = 2;  // pixels a drawn picture may land off its float place, as the grid allows

struct PlainGrid {
    int width = 0, height = 0, cell = 0, columns = 0, rows = 0;
    std::vector<char> covered;  // one flag a cell
};

struct Cell {
    int column, row;
};

PlainGrid plainGrid(int width, int height) {
    PlainGrid grid;
    grid.width = width;
    grid.height = height;
    grid.cell = 2 * std::max(1, (width + 1199) / 1200);
    grid.columns = (width + grid.cell - 1) / grid.cell;
    grid.rows = (height + grid.cell - 1) / grid.cell;
    grid.covered.assign(static_cast<size_t>(grid.columns * grid.rows), 0);
    return grid;
}

// The cells that drawing the picture over `canvas` could touch.
std::vector<Cell> plainTouched(const PlainGrid& grid, const Picture& picture, const SDL_FRect& canvas) {
    std::vector<Cell> cells;
    if (picture.canvasWidth <= 0 || picture.canvasHeight <= 0 || canvas.w <= 0.0f || canvas.h <= 0.0f) {
        return cells;
    }
    const SDL_FRect drawn = paintedDestination(picture, canvas);
    const int x0 = static_cast<int>(std::floor(drawn.x)) - kSlack;
    const int y0 = std::max(static_cast<int>(std::floor(drawn.y)) - kSlack, 0);
    const int x1 = static_cast<int>(std::ceil(drawn.x + drawn.w)) + kSlack;
    const int y1 = std::min(static_cast<int>(std::ceil(drawn.y + drawn.h)) + kSlack, grid.height);
    const float scaleX = canvas.w / static_cast<float>(picture.canvasWidth);
    const float scaleY = canvas.h / static_cast<float>(picture.canvasHeight);
    for (int row = y0 / grid.cell; y0 < y1 && row <= (y1 - 1) / grid.cell; ++row) {
        int first = static_cast<int>(std::floor(static_cast<float>(x0) / grid.cell));
        int last = (std::min(x1, grid.width) - 1) / grid.cell;
        if (!picture.paintedRows.empty()) {
            // From the leftmost to the rightmost painted pixel of every source row the cell
            // row's pixels read, one more row each way for the filtering.
            const int top = row * grid.cell - kSlack;
            const int bottom = row * grid.cell + grid.cell - 1 + kSlack;
            const int from = static_cast<int>(std::floor((static_cast<float>(top) + 0.5f - canvas.y) / scaleY)) - 1;
            const int to = static_cast<int>(std::floor((static_cast<float>(bottom) + 0.5f - canvas.y) / scaleY)) + 1;
            int left = picture.canvasWidth, right = -1;
            for (int sourceRow = from; sourceRow <= to; ++sourceRow) {
                if (sourceRow >= 0 && sourceRow < static_cast<int>(picture.paintedRows.size()) &&
                    picture.paintedRows[static_cast<size_t>(sourceRow)].left <=
                        picture.paintedRows[static_cast<size_t>(sourceRow)].right) {
                    left = std::min(left, static_cast<int>(picture.paintedRows[static_cast<size_t>(sourceRow)].left));
                    right =
                        std::max(right, static_cast<int>(picture.paintedRows[static_cast<size_t>(sourceRow)].right));
                }
            }
            if (right < 0) {
                continue;
            }
            const int fromX = static_cast<int>(std::floor(canvas.x + static_cast<float>(left) * scaleX)) - kSlack;
            const int toX = static_cast<int>(std::ceil(canvas.x + static_cast<float>(right + 1) * scaleX)) + kSlack;
            first = static_cast<int>(std::floor(static_cast<float>(fromX) / grid.cell));
            last = (std::min(toX, grid.width) - 1) / grid.cell;
        }
        for (int column = std::max(first, 0); column <= std::min(last, grid.columns - 1); ++column) {
            if (row < grid.rows) {
                cells.push_back(Cell{column, row});
            }
        }
    }
    return cells;
}

// Covers the cells whose every pixel, and every pixel rounding could move onto them, is opaque.
void plainCover(PlainGrid& grid, const Picture& picture, const SDL_FRect& canvas) {
    if (picture.opaqueRows.empty() || picture.canvasWidth <= 0 || picture.canvasHeight <= 0 || canvas.w <= 0.0f ||
        canvas.h <= 0.0f) {
        return;
    }
    const float scaleX = canvas.w / static_cast<float>(picture.canvasWidth);
    const float scaleY = canvas.h / static_cast<float>(picture.canvasHeight);
    // Cells further off the canvas read none of it, or lie outside every run.
    const int firstRow = std::max(static_cast<int>(std::floor(canvas.y)) / grid.cell - 3, 0);
    const int lastRow = std::min(static_cast<int>(std::ceil(canvas.y + canvas.h)) / grid.cell + 3, grid.rows - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        bool opaque = true;
        int from = -1000000, to = 1000000;  // the pixels every row covers, in the window's columns
        for (int y = row * grid.cell - kSlack; y < row * grid.cell + grid.cell + kSlack; ++y) {
            const int sourceRow = static_cast<int>(std::floor((static_cast<float>(y) + 0.5f - canvas.y) / scaleY));
            if (sourceRow < 0 || sourceRow >= static_cast<int>(picture.opaqueRows.size()) ||
                picture.opaqueRows[static_cast<size_t>(sourceRow)].left >
                    picture.opaqueRows[static_cast<size_t>(sourceRow)].right) {
                opaque = false;
                break;
            }
            const OpaqueRun run = picture.opaqueRows[static_cast<size_t>(sourceRow)];
            // The run's ends, rounded inwards to whole pixels, the slack off each.
            from =
                std::max(from, static_cast<int>(std::ceil(canvas.x + static_cast<float>(run.left) * scaleX)) + kSlack);
            to = std::min(to,
                          static_cast<int>(std::floor(canvas.x + static_cast<float>(run.right + 1) * scaleX)) - kSlack);
        }
        for (int column = 0; opaque && column < grid.columns; ++column) {
            if (column * grid.cell >= from && column * grid.cell + grid.cell <= to) {
                grid.covered[static_cast<size_t>(row * grid.columns + column)] = 1;
            }
        }
    }
}

void plainTomato(PlainGrid& grid, const Tomato& tomato, const TomatoScene& looks, float gridScale, std::uint8_t& hidden,
                 SDL_Rect& uncovered) {
    const TomatoLook look = tomatoLook(tomato, looks);
    if (look.picture == nullptr) {
        return;
    }
    const SDL_FRect canvas{look.canvas.x * gridScale, look.canvas.y * gridScale, look.canvas.w * gridScale,
                           look.canvas.h * gridScale};
    int left = grid.columns, right = -1, top = grid.rows, bottom = -1;
    for (const Cell cell : plainTouched(grid, *look.picture, canvas)) {
        if (!grid.covered[static_cast<size_t>(cell.row * grid.columns + cell.column)]) {
            left = std::min(left, cell.column);
            right = std::max(right, cell.column);
            top = std::min(top, cell.row);
            bottom = std::max(bottom, cell.row);
        }
    }
    if (right < 0) {
        hidden = 1;
        return;
    }
    uncovered =
        SDL_Rect{left * grid.cell, top * grid.cell, (right - left + 1) * grid.cell, (bottom - top + 1) * grid.cell};
    if (tomato.phase != TomatoPhase::Fading) {
        plainCover(grid, *look.picture, canvas);
    }
}

struct PlainFinding {
    std::vector<std::uint8_t> hidden;
    std::vector<SDL_Rect> uncovered;
};

PlainFinding plainHiddenTomatoes(std::span<const Tomato> tomatoes, const TomatoScene& looks, int w, int h,
                                 float gridScale) {
    PlainGrid grid = plainGrid(static_cast<int>(std::ceil(static_cast<float>(w) * gridScale)),
                               static_cast<int>(std::ceil(static_cast<float>(h) * gridScale)));
    PlainFinding found{std::vector<std::uint8_t>(tomatoes.size(), 0),
                       std::vector<SDL_Rect>(tomatoes.size(), SDL_Rect{0, 0, grid.width, grid.height})};
    for (const bool missed : {false, true}) {  // the misses are drawn under all the others
        for (std::size_t i = tomatoes.size(); i-- > 0;) {
            if (tomatoes[i].missed == missed) {
                plainTomato(grid, tomatoes[i], looks, gridScale, found.hidden[i], found.uncovered[i]);
            }
        }
    }
    return found;
}

// Twice the density: each canvas pixel becomes a square of four.
Picture doubled(const Picture& picture) {
    Picture twice = picture;
    twice.canvasWidth *= 2;
    twice.canvasHeight *= 2;
    twice.painted =
        SDL_Rect{picture.painted.x * 2, picture.painted.y * 2, picture.painted.w * 2, picture.painted.h * 2};
    const auto rows = [](const std::vector<OpaqueRun>& runs) {
        std::vector<OpaqueRun> out;
        for (const OpaqueRun run : runs) {
            const OpaqueRun wide = run.left <= run.right ? OpaqueRun{static_cast<std::int16_t>(run.left * 2),
                                                                     static_cast<std::int16_t>(run.right * 2 + 1)}
                                                         : OpaqueRun{};
            out.push_back(wide);
            out.push_back(wide);
        }
        return out;
    };
    twice.opaqueRows = rows(picture.opaqueRows);
    twice.paintedRows = rows(picture.paintedRows);
    return twice;
}

// Holes and gaps: every `every`th row left empty, from `from` on.
void emptyRows(std::vector<OpaqueRun>& runs, std::size_t from, std::size_t every) {
    for (std::size_t row = from; row < runs.size(); row += every) {
        runs[row] = OpaqueRun{};
    }
}

enum class Pictures { AsLoaded, Dense, Mangled };

struct Scene {
    int w, h;
    float gridScale;
    TomatoSkin skin;
    Pictures pictures;
    int tomatoes;
    int piles;  // places many tomatoes share; 0: every tomato anywhere
};

std::vector<Tomato> sceneTomatoes(const Scene& scene, int frames, std::mt19937& rng) {
    const float w = static_cast<float>(scene.w);
    const float h = static_cast<float>(scene.h);
    std::uniform_real_distribution<float> anyX(-0.2f * w, 1.2f * w);
    std::uniform_real_distribution<float> anyY(-0.2f * h, 1.2f * h);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_int_distribution<int> frame(0, frames + 2);
    std::uniform_int_distribution<int> phase(0, 3);
    std::vector<Vec2> piles;
    for (int pile = 0; pile < scene.piles; ++pile) {
        Vec2 at{anyX(rng), anyY(rng)};
        if (pile % 3 == 0) {
            at = Vec2{std::round(at.x), std::round(at.y * 2.0f) / 2.0f};  // whole and half units too
        }
        piles.push_back(at);
    }
    std::vector<Tomato> tomatoes;
    for (int i = 0; i < scene.tomatoes; ++i) {
        Tomato tomato;
        const bool onPile = !piles.empty() && unit(rng) < 0.85f;
        tomato.pos = onPile ? piles[static_cast<size_t>(rng() % piles.size())] : Vec2{anyX(rng), anyY(rng)};
        if (onPile && unit(rng) < 0.1f) {
            tomato.pos.x += unit(rng) * 3.0f;  // just beside the pile
        }
        tomato.phase = static_cast<TomatoPhase>(phase(rng));
        tomato.missed =
            tomato.phase == TomatoPhase::Missed || (tomato.phase == TomatoPhase::Flying && unit(rng) < 0.3f);
        tomato.frameIndex = frame(rng);
        tomatoes.push_back(tomato);
    }
    return tomatoes;
}

std::string describe(const SDL_Rect& r) {
    std::ostringstream out;
    out << r.x << "," << r.y << " " << r.w << "x" << r.h;
    return out.str();
}

}  // namespace

TEST(HiddenTomatoes, DecidedAsTheCellsWorkedOutOneByOne) {
    const SpriteSet& loaded = sharedSprites();
    SpriteSet dense = borrowSprites(loaded);
    SpriteSet mangled = borrowSprites(loaded);
    for (std::size_t slot = 0; slot < dense.splatFrames.size(); ++slot) {
        dense.splatFrames[slot].picture = doubled(loaded.splatFrames[slot].picture);
        Picture& odd = mangled.splatFrames[slot].picture;
        switch (slot % 4) {
            case 0:
                emptyRows(odd.opaqueRows, odd.opaqueRows.size() / 2, 7);  // gaps in the middle
                emptyRows(odd.paintedRows, odd.paintedRows.size() / 2 + 3, 11);
                break;
            case 1:
                odd.paintedRows.clear();  // not worked out: the painted rectangle stands in
                break;
            case 2:
                odd.opaqueRows.clear();  // covers nothing
                break;
            default:
                emptyRows(odd.opaqueRows, 0, 2);  // every other row: covers nothing either
                break;
        }
    }
    ASSERT_FALSE(loaded.splatFrames.empty());
    const int frames = static_cast<int>(loaded.splatFrames.size());
    std::mt19937 rng(56);
    std::size_t hiddenSeen = 0, drawnSeen = 0;
    for (const Scene scene : {
             Scene{960, 540, 1.0f, TomatoSkin::Classic, Pictures::AsLoaded, 1500, 12},
             Scene{960, 540, 1.0f, TomatoSkin::Pumpkin, Pictures::AsLoaded, 600, 8},
             Scene{960, 540, 1.0f, TomatoSkin::Classic, Pictures::AsLoaded, 300, 0},
             Scene{1920, 1080, 1.0f, TomatoSkin::Classic, Pictures::AsLoaded, 600, 10},  // cells of 4
             Scene{960, 540, 2.0f, TomatoSkin::Classic, Pictures::Dense, 600, 10},
             Scene{960, 540, 1.5f, TomatoSkin::Classic, Pictures::AsLoaded, 500, 6},
             Scene{960, 540, 1.25f, TomatoSkin::Pumpkin, Pictures::AsLoaded, 300, 4},
             Scene{1082, 500, 2.34f, TomatoSkin::Classic, Pictures::Dense, 500, 8},  // cells of 6
             Scene{960, 540, 1.0f, TomatoSkin::Classic, Pictures::Mangled, 800, 10},
             Scene{330, 200, 1.0f, TomatoSkin::Classic, Pictures::AsLoaded, 200, 3},  // tomatoes past every edge
         }) {
        const SpriteSet& sprites = scene.pictures == Pictures::Dense     ? dense
                                   : scene.pictures == Pictures::Mangled ? mangled
                                                                         : loaded;
        const TomatoScene looks{&sprites, scene.skin, scene.w, 0};
        const std::vector<Tomato> tomatoes = sceneTomatoes(scene, frames, rng);
        const PlainFinding expected = plainHiddenTomatoes(tomatoes, looks, scene.w, scene.h, scene.gridScale);
        HiddenTomatoes found;
        for (int frame = 0; frame < 2; ++frame) {  // a second frame reuses what the first left
            findHiddenTomatoes(found, tomatoes, looks, scene.w, scene.h, scene.gridScale);
            ASSERT_EQ(found.hidden.size(), tomatoes.size());
            int wrong = 0;
            for (std::size_t i = 0; i < tomatoes.size() && wrong < 5; ++i) {
                const SDL_Rect& got = found.uncovered[i];
                const SDL_Rect& want = expected.uncovered[i];
                const bool same =
                    found.hidden[i] == expected.hidden[i] &&
                    (expected.hidden[i] || (got.x == want.x && got.y == want.y && got.w == want.w && got.h == want.h));
                if (!same) {
                    ++wrong;
                    ADD_FAILURE() << scene.w << "x" << scene.h << " at " << scene.gridScale << ", tomato " << i
                                  << ": hidden " << int(found.hidden[i]) << " uncovered " << describe(got)
                                  << ", plainly hidden " << int(expected.hidden[i]) << " uncovered " << describe(want);
                }
            }
        }
        hiddenSeen += static_cast<std::size_t>(std::count(expected.hidden.begin(), expected.hidden.end(), 1));
        drawnSeen += static_cast<std::size_t>(std::count(expected.hidden.begin(), expected.hidden.end(), 0));
    }
    // The scenes put both answers to the test, many times over.
    EXPECT_GT(hiddenSeen, 1000u);
    EXPECT_GT(drawnSeen, 1000u);
}
