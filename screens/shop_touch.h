// A finger in the open shop, as a phone player expects: a swipe moves the list and never buys; a
// tap (down and up without wandering more than a few units) presses where it went down, as a
// click there does; a finger on the scroll bar drags it as the mouse does. A mouse press still
// acts on the press, and a finger anywhere the shop does not take still presses on touching.
#pragma once

#include <SDL3/SDL.h>

#include <optional>

#include "screens/shop_panel.h"

// How far a tap may wander, in layout units, before it is a swipe.
constexpr float kTapSlop = 10.0f;

struct ShopTouch {
    bool active = false;
    SDL_FingerID finger = 0;
    SDL_FPoint start{};    // where it went down, layout units
    float lastY = 0.0f;    // where it was at its last move
    bool swiping = false;  // it wandered past kTapSlop: it scrolls, and will not press
    bool onBar = false;    // it holds the scroll bar's thumb
};

// A finger down at (x, y): the open shop takes it on its scroll bar (grabbed) and, when
// `rowsTakePresses` (nothing comes before the shop in the order of presses), anywhere in its
// panel, to be told apart as a tap or a swipe. False when the shop does not take it: then it
// presses at once, as before.
bool beginShopTouch(ShopTouch& touch, ShopState& shop, const ShopLayout& layout, bool rowsTakePresses,
                    SDL_FingerID finger, float x, float y);

// The finger moved to (x, y): a swipe scrolls the rows with it, a finger on the bar drags it.
void moveShopTouch(ShopTouch& touch, ShopState& shop, const ShopLayout& layout, SDL_FingerID finger, float x, float y);

// The finger lifted (or the system took it back: `canceled`): where to press when it was a tap;
// nothing after a swipe, a drag of the bar or a cancel.
std::optional<SDL_FPoint> endShopTouch(ShopTouch& touch, ShopState& shop, SDL_FingerID finger, bool canceled);
