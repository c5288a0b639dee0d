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
#include "drawing/text.h"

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

// Where a screen shows its notices: a stack, the newest nearest `edgeY`, which is the stack's top
// edge (it grows down) or its bottom edge (it grows up); centred on the window, or in a column.
struct NoticePlace {
    float edgeY = 0.0f;
    bool growsUp = false;
    // For a stack that grows down, where what it must not cover begins (0 for nothing): the
    // oldest notices that would reach it wait unseen, though the newest always shows.
    float limitY = 0.0f;
    // A column from `columnX`, `columnWidth` wide (0: the whole window), each notice wrapped to it
    // where its language lets a line break (at its spaces; in Chinese, between its characters).
    float columnX = 0.0f;
    float columnWidth = 0.0f;
};

// A notice as it shows: its box, its lines (wrapped or cut to fit), how opaque it is now, and the
// whole line it tells.
struct NoticeShown {
    SDL_FRect box{};
    std::vector<TextLine> lines;
    float opacity = 1.0f;
    std::string said;
};

// The notices that show at `place`, the oldest first.
std::vector<NoticeShown> layoutNotices(const DrawContext& draw, const NoticeBoard& board, float windowWidth,
                                       NoticePlace place, Uint64 now);

// The notices, the oldest first, at `place`.
void drawNotices(DrawContext& draw, const NoticeBoard& board, float windowWidth, NoticePlace place, Uint64 now);

// Where the notices go, chosen by measuring what they would cover (tests/minimum_size_test.cpp):
// on the title, above its letters; in play, above the bottom edge, clear of the HUD's lines, the
// NOT SAVING line and every panel's heading at the top.
constexpr NoticePlace titleNoticePlace(float titleLettersTop) { return NoticePlace{8.0f, false, titleLettersTop}; }
constexpr NoticePlace playNoticePlace(float windowHeight) { return NoticePlace{windowHeight - 10.0f, true}; }

// In play with a panel open (the shop, the save slots): where the stack above the bottom edge,
// as many notices as show at once, clears the panel, there; otherwise in the column right of
// the panel, from `columnTop` (below the top row's buttons) down, so that none covers a row,
// the heading or the footer of what the player is using.
NoticePlace playNoticePlaceBeside(float windowWidth, float windowHeight, const SDL_FRect& panel, float columnTop);
