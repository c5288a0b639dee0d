// Short notices near the top of the window: every line the game says on its streams, shown
// for a player who never sees a terminal. Each shows about two seconds, then fades; at most
// three at once, the newest at the bottom; a line said again while it shows starts its time
// over instead of showing twice.
#pragma once

#include <SDL3/SDL.h>

#include <string>
#include <vector>

#include "base/log.h"
#include "drawing/draw_context.h"

constexpr Uint64 kNoticeShowMs = 2000;
constexpr Uint64 kNoticeFadeMs = 500;
constexpr std::size_t kMostNotices = 3;

struct Notice {
    SaidLine line;
    Uint64 postedAt = 0;  // ms
};

struct NoticeBoard {
    std::vector<Notice> notices;  // oldest first
};

void postNotice(NoticeBoard& board, const SaidLine& line, Uint64 now);

// Drops notices that have faded out; true while any still shows (the screen must keep drawing).
bool expireNotices(NoticeBoard& board, Uint64 now);

// How opaque a notice is at `now`: 1 while it shows, falling to 0 over its fade.
float noticeOpacity(const Notice& notice, Uint64 now);

// The notices, one under the other, centred on the window from `top` down.
void drawNotices(DrawContext& draw, const NoticeBoard& board, float windowWidth, float top, Uint64 now);

// Where the notices go on each screen: under the play screen's top row, above the title.
constexpr float kPlayNoticesTop = 66.0f;
constexpr float kTitleNoticesTop = 12.0f;
