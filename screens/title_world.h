// What the title screen works on: the parts of the game's record it borrows for one visit.
#pragma once

#include "assets/sprite_set.h"
#include "drawing/draw_context.h"
#include "drawing/notice_board.h"
#include "rules/progress.h"
#include "rules/settings_format.h"
#include "screens/fullscreen.h"
#include "sound/sound_player.h"
#include "storage/record_file.h"
#include "storage/save_store.h"

// What the title screen works on, lent by the game's record for one visit.
struct TitleWorld {
    DrawContext& draw;
    WindowState& window;
    SpriteSet& sprites;  // holds the pictures a frame can draw (see held_pictures.h)
    Progress& progress;
    SaveStore& saves;
    SoundPlayer& sound;
    Settings& settings;
    NoticeBoard& notices;
    const bool& gamepadConnected;  // the title then says what the pad's buttons do
    SlotRecord& record;            // the active slot's statistics and milestones
};
