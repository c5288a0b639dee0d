// The one long-lived owner of everything the game keeps between frames. `runPulpsling` creates
// it at start-up and hands it to the screens; nothing else holds game state.
#pragma once

#include <SDL3/SDL.h>

#include <functional>
#include <random>
#include <vector>

#include "assets/sprite_set.h"
#include "game/helpers.h"
#include "game/progress.h"
#include "game/tomato.h"
#include "game/yorl.h"
#include "shop/shop_panel.h"

struct Game {
    SDL_Window* window = nullptr;
    SpriteSet sprites;
    std::mt19937 rng;  // Yorl's wandering is its only user
    bool fullscreen = false;

    Progress progress;
    std::vector<Tomato> tomatoes;
    std::vector<Helper> helpers;
    YorlState yorl;
    ShopState shop;
    bool savesPanelOpen = false;

    // Play clock. Every stored moment is a tick count in milliseconds, 0 meaning "not set".
    Uint64 frameNow = 0;
    Uint64 lastFrameTicks = 0;
    float dt = 0.0f;  // seconds, never above kMaxFrameStep
    bool paused = false;
    Uint64 pauseStartedAt = 0;
};

constexpr float kMaxFrameStep = 0.05f;

// Where a screen takes its events from: SDL's queue in the game, a prepared list in tests.
// Returns false when there is none left. Screens that stop early leave the rest queued.
using EventSource = std::function<bool(SDL_Event&)>;

EventSource sdlEventQueue();
