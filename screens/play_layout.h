// The play screen laid out for one frame from the window's size: the field, the panels' frames,
// and the one list of controls that the press, the focus, the drawing and the layout test read.
#pragma once

#include <vector>

#include "drawing/notice_board.h"
#include "rules/play_field.h"
#include "screens/game.h"
#include "screens/pause.h"
#include "screens/play_controls.h"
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
    // The top row, the open panel's buttons, the pause's and the field, in reading order.
    std::vector<PlayControl> controls;
};

PlayLayout layoutPlayScreen(Game& game);

// The controls again for the game as it stands now, on the frame's places: after each event,
// so that the next one meets what the last did (a pause, a panel opened), and before drawing,
// so that the labels show the state after this frame's presses and points.
void refreshPlayControls(Game& game, PlayLayout& layout);

// Where notices show in play: beside an open panel, otherwise above the bottom edge.
NoticePlace playNoticePlaceOf(const Game& game, const PlayLayout& layout);
