// The size the window opens at. The game is laid out for 960 by 540 pixels; on a display the
// system scales (Windows at 150 %, an X desktop at 144 dpi) it opens that much larger, so it
// takes the same room on screen as elsewhere, and draws every pixel itself: nothing is
// stretched by the system. It never opens larger than most of the desktop's usable area, nor
// smaller than 960 by 540.
#pragma once

struct WindowSize {
    int w = 0;
    int h = 0;
    bool operator==(const WindowSize&) const = default;
};

inline constexpr WindowSize kLaidOutFor{960, 540};

// `contentScale` as SDL reports it for the display (1 when unknown); `usableW` and `usableH`
// the display's usable area in pixels (0 when unknown).
WindowSize openingWindowSize(float contentScale, int usableW, int usableH);
