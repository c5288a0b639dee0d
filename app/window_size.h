// The size the window opens at, in the window's own units. The game is laid out for 960 by 540
// units of layout; on a display the system scales (Windows at 150 %, an X desktop at 144 dpi),
// where windows are measured in pixels, it opens that much larger in pixels, so it takes the
// same room on screen as elsewhere and is drawn at the display's density (drawing/density.h):
// nothing is stretched by the system. Where windows are measured in points (Wayland, the
// browser) the scale reported is 1 and the window opens at 960 by 540 points. It never opens
// larger than most of the desktop's usable area, nor smaller than 960 by 540.
#pragma once

struct WindowSize {
    int w = 0;
    int h = 0;
    bool operator==(const WindowSize&) const = default;
};

inline constexpr WindowSize kLaidOutFor{960, 540};

// The smallest window at which nothing on any screen overlaps, as measured by
// tests/minimum_size_test.cpp; the window is never allowed to be smaller.
constexpr int kMinimumWindowWidth = 778;
constexpr int kMinimumWindowHeight = 500;

// `contentScale` as SDL reports it for the display (1 when unknown); `usableW` and `usableH`
// the display's usable area in pixels (0 when unknown).
WindowSize openingWindowSize(float contentScale, int usableW, int usableH);

// Window pixels per layout unit: the display's scale, or less where the window is smaller in
// pixels than the least layout (`leastW` by `leastH` units) at that scale, so the layout never
// shrinks below it and the picture is drawn smaller instead, still at the display's pixels. Only
// a page in a small browser viewport gets there; a desktop window has that minimum size.
float drawScaleFor(float displayScale, int pixelW, int pixelH, int leastW, int leastH);

// Whether the window keeps a least size of its own: a desktop window, which the player resizes,
// does; a browser page's canvas takes the size the page gives it, and below the least layout the
// game is drawn smaller instead (drawScaleFor). Each platform's (app/platform/).
bool windowKeepsLeastSize();

// The smallest the window may be made, in the window's own units: the least layout (`leastW` by
// `leastH` units) at `unitsPerLayoutUnit` of the window's units each, but no more than most of
// the desktop's usable area (0 when unknown), so that a scaled window fits on it (a 1080p laptop
// at 200 %: there the layout is drawn a little smaller, see drawScaleFor), and never less than
// `leastW` by `leastH` window units.
WindowSize minimumWindowSize(float unitsPerLayoutUnit, int usableW, int usableH, int leastW, int leastH);
