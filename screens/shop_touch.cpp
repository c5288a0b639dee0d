/*
 * Follows one finger from touch to lift and decides whether it drags the bar, scrolls the rows or
 * taps. The choice of bar or rows is made at the start and kept, while a tap is known only when
 * the finger lifts. Events from other fingers are ignored meanwhile.
 */
#include "screens/shop_touch.h"

#include <algorithm>
#include <cmath>

bool beginShopTouch(ShopTouch& touch, ShopState& shop, const ShopLayout& layout, bool rowsTakePresses,
                    SDL_FingerID finger, float x, float y) {
    if (!shop.open || touch.active) {
        return false;  // a second finger presses as it always did
    }
    // This call already grabs the thumb and scrolls, so the bar is taken even when rowsTakePresses
    // is false.
    const bool onBar = pressShopScrollBar(shop, layout, x, y);
    const SDL_FRect& panel = layout.panel;
    const bool inPanel = x >= panel.x && x <= panel.x + panel.w && y >= panel.y && y <= panel.y + panel.h;
    if (!onBar && !(rowsTakePresses && inPanel)) {
        return false;
    }
    touch = ShopTouch{true, finger, SDL_FPoint{x, y}, y, false, onBar};
    return true;
}

void moveShopTouch(ShopTouch& touch, ShopState& shop, const ShopLayout& layout, SDL_FingerID finger, float x, float y) {
    if (!touch.active || touch.finger != finger) {
        return;
    }
    if (touch.onBar) {
        setShopScrollFromThumb(shop, layout, y);
        return;
    }
    if (!touch.swiping && std::hypot(x - touch.start.x, y - touch.start.y) > kTapSlop) {
        touch.swiping = true;
    }
    if (touch.swiping) {
        // The rows follow the finger: up moves them up, towards the later rows.
        shop.scrollOffset = std::clamp(shop.scrollOffset - (y - touch.lastY), 0.0f, shop.scrollMax);
    }
    // Kept up to date before the swipe begins too, so the rows do not jump: from 300 through 294
    // to 288, the swipe starts at 288 and scrolls 6, not 12.
    touch.lastY = y;
}

std::optional<SDL_FPoint> endShopTouch(ShopTouch& touch, ShopState& shop, SDL_FingerID finger, bool canceled) {
    if (!touch.active || touch.finger != finger) {
        return std::nullopt;
    }
    const ShopTouch ended = touch;
    // Cleared before the outcome is decided, so every way out frees the record for the next
    // finger.
    touch = ShopTouch{};
    if (ended.onBar) {
        shop.scrollDragging = false;
        return std::nullopt;
    }
    if (canceled || ended.swiping || !shop.open) {
        return std::nullopt;
    }
    return ended.start;
}
