// A press on the play screen, wherever it comes from (the mouse, a finger, a key or a gamepad's
// button on a focused button): the frame's layout it is hit-tested on, the fixed order in which
// the buttons, the open panel and the field are offered it, and what each of them does.
#pragma once

#include <array>

#include "drawing/notice_board.h"
#include "rules/play_field.h"
#include "screens/game.h"
#include "screens/pause.h"
#include "screens/save_slots.h"
#include "screens/shop_panel.h"

// Everything the frame hit-tests and draws, built once from the window size before events.
struct PlayLayout {
    int w = 0;
    int h = 0;
    PlayField field;
    PauseLayout pause;
    SavesPanelLayout saves;
    ShopLayout shop;
};

// What the frame's events asked of the loop.
struct FrameFlags {
    bool quit = false;
    bool returnToTitle = false;
    bool stopTakingEvents = false;
};

PlayLayout layoutPlayScreen(Game& game);

// The top bar's buttons as the frame shows them: SHOP (CLOSE while open), SAVE, SAVES (CLOSE
// while open) and MENU.
std::array<Button, 4> topBarButtons(const Game& game, const PlayLayout& layout);

// Where notices show in play: beside an open panel, otherwise above the bottom edge.
NoticePlace playNoticePlaceOf(const Game& game, const PlayLayout& layout);

// The world picks up where it stood: no time passed for it while paused.
void resumePlay(Game& game, Uint64 now);

// Escape: an open panel closes first; otherwise it pauses, or resumes from the pause.
void escape(Game& game, Uint64 now);

// A throw at a point of the field: a click's, a touch's, or the aim mark's.
void throwAt(Game& game, const PlayLayout& layout, Vec2 at);

// A left press (`fromMouse`) or a touch at (x, y), offered in a fixed order; the first taker
// ends its handling.
void press(Game& game, const PlayLayout& layout, float x, float y, bool fromMouse, Uint64 now, FrameFlags& flags);
