// The one long-lived owner of everything the game keeps between frames. Start-up creates it
// and hands it to the screens, which borrow the parts they need; nothing else holds game state.
#pragma once

#include <SDL3/SDL.h>

#include <random>
#include <vector>

#include "assets/sprite_set.h"
#include "drawing/field_drawing.h"
#include "rules/helpers.h"
#include "rules/play_clock.h"
#include "rules/progress.h"
#include "rules/tomato.h"
#include "rules/yorl.h"
#include "screens/fullscreen.h"
#include "screens/title_screen.h"
#include "storage/save_file.h"
#include "screens/shop_panel.h"
#include "drawing/draw_context.h"

struct Game {
    WindowState window;
    DrawContext draw;
    SpriteSet sprites;  // its textures are released by start-up, before the renderer goes
    std::mt19937 rng;   // Yorl's wandering is its only user

    SaveStore saves;
    Progress progress;
    std::vector<Tomato> tomatoes;
    std::vector<Vec2> settledMisses;  // misses that can no longer change, in drawing order
    std::vector<Helper> helpers;
    YorlState yorl;
    ShopState shop;
    bool savesPanelOpen = false;
    FieldDrawing fieldDrawing;

    // Every stored moment of the world is a play time in milliseconds, 0 meaning "not set".
    PlayClock clock;
    Uint64 frameNow = 0;  // play time of the current frame
    float dt = 0.0f;      // seconds, never above kMaxFrameStep
};

// The parts of the record the title screen works on.
TitleWorld titleWorldOf(Game& game);
