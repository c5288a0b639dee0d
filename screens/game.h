// The one long-lived owner of everything the game keeps between frames: the world the rules
// change, and the shell around it that the screens need. The program creates it and hands it to
// the screens, which borrow the parts they need; nothing else holds game state.
#pragma once

#include <SDL3/SDL.h>

#include <optional>
#include <random>
#include <vector>

#include "assets/sprite_set.h"
#include "drawing/field_drawing.h"
#include "rules/helpers.h"
#include "rules/play_clock.h"
#include "rules/progress.h"
#include "rules/tomato.h"
#include "rules/world.h"
#include "rules/yorl.h"
#include "rules/settings_format.h"
#include "screens/fullscreen.h"
#include "screens/held_throw.h"
#include "screens/play_focus.h"
#include "screens/record_keeping.h"
#include "screens/save_slots.h"
#include "screens/sound_controls.h"
#include "screens/still_play_frame.h"
#include "sound/sound_player.h"
#include "screens/title_world.h"
#include "storage/save_file.h"
#include "screens/shop_panel.h"
#include "screens/shop_touch.h"
#include "drawing/draw_context.h"
#include "drawing/notice_board.h"
#include "drawing/rising_points.h"

struct Game {
    Log log;      // what the game said, until the screen shows it; lent to the parts below
    World world;  // what the rules change

    // The shell around it: the window, the drawing, the saves and the panels' state.
    WindowState window;
    DrawContext draw;
    SpriteSet sprites;  // its textures go before the renderer that made them
    SaveStore saves;
    SlotRecord record;  // the active slot's statistics and milestones (record_keeping.h)
    ShopState shop;
    ShopTouch shopTouch;  // a finger on the open shop, until it is told apart as a tap or a swipe
    bool savesPanelOpen = false;
    std::optional<SlotMarks> slotMarks;  // the open save-slot panel's marks, as the disk last said
    PadPlay pad;                // a key or a gamepad in play: the focus and the aim mark
    HeldThrow heldThrow;        // a press that threw, held: it keeps throwing
    bool gamepadConnected = false;  // a pad is plugged in: the title says what its buttons do
    FieldDrawing fieldDrawing;  // what the field's drawing keeps between frames
    Settings settings;          // the player's own, from the settings file
    SoundPlayer sound;
    NoticeBoard notices;      // the said lines on screen
    bool frameDrawn = false;  // the last play frame drew (the window shows): present it
    std::optional<StillPlayScene> shownStill;  // what the window shows, where nothing in it moves
    RisingPoints rising;      // the points seen arriving
    // The platform gives no frames while the game is not shown (a browser's hidden tab): the
    // world steps through what it missed when frames come again.
    bool framesStopWhileHidden = false;
};

// Lends the game's log to the parts that say lines: the window, the drawing and the saves.
void lendLog(Game& game);

// Puts what the game said since the last frame on the notice board, as of `now` (ms).
void postSaidLines(Game& game, Uint64 now);

// Closes the shop and the save-slot panel and ends a drag of the shop's scroll bar, a finger
// on the shop and a held throw: on pausing, leaving play and entering it.
void closePanels(Game& game);

// The parts of the record the title screen works on.
TitleWorld titleWorldOf(Game& game);

// The parts keeping the active slot's record works on.
RecordKeeping recordKeepingOf(Game& game);

// The parts the sound's controls work on.
SoundControls soundControlsOf(Game& game);
