/*
 * Reads a surface's alpha to find where a picture is painted and which stretch of each row is
 * solid. opaqueRuns and paintedRuns read their argument as RGBA32 without checking, so callers
 * convert with asRgba first; opaqueBounds does so itself. Runs include both end pixels.
 */
#include "assets/picture_alpha.h"

#include <algorithm>
#include <cstdint>

SurfaceHandle asRgba(SDL_Surface* surface) {
    if (surface->format == SDL_PIXELFORMAT_RGBA32) {
        // A matching format is copied too, so the handle owns its surface and never the caller's.
        return SurfaceHandle{SDL_DuplicateSurface(surface)};
    }
    return SurfaceHandle{SDL_ConvertSurface(surface, SDL_PIXELFORMAT_RGBA32)};
}

namespace {

constexpr int kErosion = 2;  // see OpaqueRun

const Uint8* alphaRow(const SDL_Surface* rgba, int y) {
    // RGBA32 keeps alpha as the fourth byte of each pixel, hence + 3 here and steps of 4 in the
    // callers. Rows are pitch bytes apart, which can be more than w * 4.
    return static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch) + 3;
}

}  // namespace

// Shrinks the opaque shape by kErosion pixels on every side, along rows first and then down
// columns, and keeps each row's longest surviving run.
std::vector<OpaqueRun> opaqueRuns(const SDL_Surface* rgba) {
    const int w = rgba->w;
    const int h = rgba->h;
    // Horizontal pass: how far each pixel's opaque neighbourhood reaches along its row.
    std::vector<Uint8> across(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    std::vector<int> runEnd(static_cast<size_t>(w), 0);
    for (int y = 0; y < h; ++y) {
        const Uint8* alpha = alphaRow(rgba, y);
        int run = 0;
        for (int x = w - 1; x >= 0; --x) {
            run = alpha[static_cast<size_t>(x) * 4] == 255 ? run + 1 : 0;
            runEnd[static_cast<size_t>(x)] = run;  // opaque pixels from x rightwards
        }
        int left = 0;
        for (int x = 0; x < w; ++x) {
            left = alpha[static_cast<size_t>(x) * 4] == 255 ? left + 1 : 0;  // opaque pixels up to x
            // Both counts include x itself, so more than 2 means two opaque neighbours on that
            // side: in a row opaque from 10 to 19, pixels 12 to 17 pass.
            across[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                left > kErosion && runEnd[static_cast<size_t>(x)] > kErosion ? 1 : 0;
        }
    }
    std::vector<OpaqueRun> runs(static_cast<size_t>(h));
    // The outermost two rows at top and bottom lack neighbours and keep the empty run; skipping
    // them also keeps y + dy within the canvas.
    for (int y = kErosion; y < h - kErosion; ++y) {
        int bestLeft = 0, bestLength = 0, length = 0;
        for (int x = 0; x < w; ++x) {
            bool inside = true;
            for (int dy = -kErosion; dy <= kErosion && inside; ++dy) {
                inside = across[static_cast<size_t>(y + dy) * static_cast<size_t>(w) + static_cast<size_t>(x)] != 0;
            }
            length = inside ? length + 1 : 0;
            // Strictly longer, so the leftmost of equal runs wins. A run of 6 ending at x 17
            // starts at 17 - 6 + 1 = 12.
            if (length > bestLength) {
                bestLength = length;
                bestLeft = x - length + 1;
            }
        }
        if (bestLength > 0) {
            runs[static_cast<size_t>(y)] =
                OpaqueRun{static_cast<std::int16_t>(bestLeft), static_cast<std::int16_t>(bestLeft + bestLength - 1)};
        }
    }
    return runs;
}

std::vector<OpaqueRun> paintedRuns(const SDL_Surface* rgba) {
    std::vector<OpaqueRun> runs(static_cast<size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        const Uint8* alpha = alphaRow(rgba, y);
        int left = -1, right = -1;
        for (int x = 0; x < rgba->w; ++x) {
            // Gaps are spanned: paint at 3 and 8 alone gives the run 3 to 8.
            if (alpha[static_cast<size_t>(x) * 4] != 0) {
                left = left < 0 ? x : left;
                right = x;
            }
        }
        if (left >= 0) {
            runs[static_cast<size_t>(y)] = OpaqueRun{static_cast<std::int16_t>(left), static_cast<std::int16_t>(right)};
        }
    }
    return runs;
}

// Counts every pixel whose alpha is not 0, however faint. Without an alpha channel, or when the
// conversion fails, the whole canvas counts as painted, so no paint is cut off.
SDL_Rect opaqueBounds(SDL_Surface* surface) {
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format)) {
        return SDL_Rect{0, 0, surface->w, surface->h};
    }
    const SurfaceHandle rgba = asRgba(surface);
    if (rgba == nullptr) {
        return SDL_Rect{0, 0, surface->w, surface->h};
    }
    // Starts inside out, so the first painted pixel sets all four edges and right stays -1 if
    // there is none.
    int left = rgba->w, top = rgba->h, right = -1, bottom = -1;
    for (int y = 0; y < rgba->h; ++y) {
        const Uint8* alpha = alphaRow(rgba.get(), y);
        for (int x = 0; x < rgba->w; ++x) {
            if (alpha[static_cast<size_t>(x) * 4] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}
