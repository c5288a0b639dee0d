// The shop: a scrollable panel on the play screen where Tomato Points buy kids, throwing-speed
// upgrades and looks. Its rows are taller than the panel, so it scrolls with the wheel and a
// draggable scroll bar.
#pragma once

#include <SDL3/SDL.h>

#include <array>
#include <span>

#include "assets/sprite_set.h"
#include "rules/progress.h"
#include "rules/shop_rules.h"
#include "drawing/button.h"
#include "drawing/draw_context.h"
#include "drawing/text.h"
#include "screens/play_controls.h"

struct ShopState {
    bool open = false;
    float scrollOffset = 0.0f;  // how far the rows are scrolled up, pixels
    float scrollMax = 0.0f;     // set by every frame's layout
    bool scrollDragging = false;
    float scrollGrab = 0.0f;  // thumb top to the point where it was grabbed
};

constexpr float kWheelNotchPixels = 44.0f;
// The panel's top never rises above this: just below the top row's buttons (bottom edge 56).
constexpr float kShopPanelHighestTop = 60.0f;
constexpr float kScrollBarSlack = 7.0f;  // a press this close beside the track still grabs it

struct ShopLayout {
    SDL_FRect panel{};
    TextLine heading;  // TOMATO SHOP
    TextLine points;   // the player's points, under it
    TextLine footer;
    float viewTop = 0.0f;
    float viewBottom = 0.0f;
    std::array<Button, kShopRowCount> rows{};  // already scrolled; the play screen's controls copy them
    std::array<bool, kShopRowCount> rowEnabled{};
    SDL_FRect track{};
    SDL_FRect thumb{};
    float travel = 0.0f;  // how far the thumb can move
};

// Computes the frame's geometry from the window size, clamps the scroll offset to this frame's
// range and labels the rows from the game state.
ShopLayout layoutShop(ShopState& shop, float windowWidth, float windowHeight, const Progress& progress,
                      const SpriteSet& sprites, Language language = Language::English);

// Labels and enable rules of the rows, and the points line, from the game state as it stands now.
void labelShopRows(ShopLayout& layout, const Progress& progress, const SpriteSet& sprites,
                   Language language = Language::English);

void setShopScrollFromThumb(ShopState& shop, const ShopLayout& layout, float pointerY);
void scrollShopByWheel(ShopState& shop, float wheelY);

// A mouse press on the scroll bar of an open shop grabs the thumb. True when it took the press.
bool pressShopScrollBar(ShopState& shop, const ShopLayout& layout, float x, float y);

// Scrolls the list so that `row`, which a key or a pad moved to, shows whole with room above it
// for its focus ring, as the first row has before any scrolling: the ring never reaches up into
// the points line.
void scrollRowIntoView(ShopState& shop, const ShopLayout& layout, int row);

// The row under a click, or -1. Rows partly outside the view cannot be clicked.
int shopRowAt(const ShopLayout& layout, float x, float y);
bool shopRowVisible(const ShopLayout& layout, int row);

// The panel, its lines and scroll bar, and its rows as `controls` hold them (those in view).
void drawShop(DrawContext& draw, const ShopState& shop, const ShopLayout& layout,
              std::span<const PlayControl> controls);
