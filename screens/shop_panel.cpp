/*
 * Turns the game state and the window size into the shop's geometry, and turns wheel, scroll bar
 * and key movement into a scroll offset. layoutShop places the rows unscrolled, shifts them by the
 * offset and then labels them. The input functions read that finished layout and change only
 * ShopState, so a new offset shows in the rows at the next layoutShop. That call also sets
 * scrollMax, the limit the input functions clamp or scale to, so a layout has to come before them.
 */
#include "screens/shop_panel.h"

#include <algorithm>
#include <string>

#include "base/shown_numbers.h"
#include "drawing/palette.h"
#include "drawing/skin_pictures.h"
#include "rules/kids_rate.h"
#include "drawing/text.h"

namespace {

// The kid and speed rows say what they would add to the kids' Tomato Points a second, while
// they sell: where the player decides, what a purchase brings.
void addWhatKidsWouldEarn(std::array<Button, kShopRowCount>& rows, const Progress& progress, Language language) {
    // The entries stand in row order: the first kid, a further kid, then speed. At most one of the
    // two kid rows shows a gain, and speed shows one only when there is a kid to speed up. A zero
    // leaves the row's label as it is.
    const bool kidsForSale = progress.helperCount < kMaxHelpers;
    const double adds[kShopUpgradeRowCount] = {
        progress.helperCount == 0 ? nextKidAdds(progress) : 0.0,
        progress.helperCount >= 1 && kidsForSale ? nextKidAdds(progress) : 0.0,
        progress.helperCount >= 1 && progress.speedUpgrades < kMaxSpeedUpgrades ? nextSpeedUpAdds(progress) : 0.0,
    };
    for (int row = 0; row < kShopUpgradeRowCount; ++row) {
        if (adds[row] > 0.0) {
            // The pattern wraps the label already in the row, so the plain label must be set anew
            // before each call, or the gain would be added twice.
            rows[row].label = fillPattern(textPattern(language, TextId::ShopRowAdds),
                                          {{"row", rows[row].label}, {"rate", rateText(adds[row], language)}}, language);
        }
    }
}

// The rows moved by the player's scroll, clamped to this frame's range (rows reaching down to
// `contentBottom`), and the scroll bar's thumb sized to the share of them in view.
void scrollRows(ShopState& shop, ShopLayout& layout, float contentBottom) {
    // Kept at 1 or more, so that the thumb's size stays positive even when the panel leaves no
    // room for rows.
    const float viewHeight = std::max(layout.viewBottom - layout.viewTop, 1.0f);
    const float contentHeight = contentBottom - layout.viewTop;

    shop.scrollMax = std::max(contentBottom - layout.viewBottom, 0.0f);
    // The range can shrink between frames, for example when the window grows, so an offset that
    // was valid before is pulled back here before the rows use it.
    shop.scrollOffset = std::clamp(shop.scrollOffset, 0.0f, shop.scrollMax);
    for (Button& row : layout.rows) {
        row.rect.y -= shop.scrollOffset;
    }

    // The thumb is to the view as the view is to the content: a view of 441 over 882 of content
    // gives a thumb of 220.5. It is at least 26 so it can still be grabbed, yet no longer than the
    // view, which keeps the travel from going negative.
    float thumbHeight = contentHeight > 1.0f ? viewHeight * viewHeight / contentHeight : viewHeight * viewHeight;
    thumbHeight = std::min(std::max(thumbHeight, 26.0f), viewHeight);
    layout.travel = std::max(viewHeight - thumbHeight, 0.0f);
    // The track starts 12 to the right of the rows, so the slack of 7 beside it does not reach
    // them, and on the other side it ends at the panel's edge.
    layout.track = SDL_FRect{layout.panel.x + 350.0f - 13.0f, layout.viewTop, 6.0f, viewHeight};
    const float thumbY =
        shop.scrollMax > 0.0f ? layout.viewTop + (shop.scrollOffset / shop.scrollMax) * layout.travel : layout.viewTop;
    layout.thumb = SDL_FRect{layout.track.x, thumbY, 6.0f, thumbHeight};
}

}  // namespace

ShopLayout layoutShop(ShopState& shop, float windowWidth, float windowHeight, const Progress& progress,
                      const SpriteSet& sprites, Language language) {
    ShopLayout layout;
    // Centred, 300 to 550 tall; where that would reach up into the top row's buttons, the top
    // stays below them and the bottom where it was. It may cover the HUD's lines, which show
    // again when the shop closes; its rows scroll.
    const float centredHeight = std::clamp(windowHeight - 40.0f, 300.0f, 550.0f);
    // A window 600 high gives a height of 550 and a top of 25. The top is then lowered to 60 and
    // the height cut to 515, so the bottom stays at 575.
    const float centredTop = (windowHeight - centredHeight) / 2.0f;
    const float panelTop = std::max(centredTop, kShopPanelHighestTop);
    const float panelHeight = centredTop + centredHeight - panelTop;
    layout.panel = SDL_FRect{windowWidth / 2.0f - 175.0f, panelTop, 350.0f, panelHeight};
    layout.heading = TextLine{layout.panel.x + 18.0f, layout.panel.y + 10.0f, words(TextId::TomatoShop, language), kHeading};
    layout.footer = TextLine{layout.panel.x + 25.0f, layout.panel.y + panelHeight - 22.0f,
                             words(TextId::ShopFooter, language), kShopFooterText};
    layout.viewTop = layout.panel.y + 46.0f;
    layout.viewBottom = layout.panel.y + panelHeight - 28.0f;

    float contentBottom = layout.viewTop;
    for (int k = 0; k < kShopRowCount; ++k) {
        layout.rows[k].rect =
            SDL_FRect{layout.panel.x + 25.0f, layout.panel.y + 53.0f + 46.0f * static_cast<float>(k), 300.0f, 38.0f};
        contentBottom = std::max(contentBottom, layout.rows[k].rect.y + layout.rows[k].rect.h);
    }
    // contentBottom must be measured before this call, which moves the rows. Measured afterwards,
    // the range would shrink as the player scrolls.
    scrollRows(shop, layout, contentBottom);
    labelShopRows(layout, progress, sprites, language);
    return layout;
}

// Touches no rectangle, so it can run again on a finished layout, after a purchase for instance,
// without scrolling the rows twice.
void labelShopRows(ShopLayout& layout, const Progress& progress, const SpriteSet& sprites, Language language) {
    const std::array<ShopRow, kShopRowCount> rows = shopRows(progress, skinPicturesReady(sprites));
    for (int row = 0; row < kShopRowCount; ++row) {
        layout.rows[row].label = words(rows[row].label, language);
        layout.rowEnabled[row] = rows[row].enabled;
    }
    addWhatKidsWouldEarn(layout.rows, progress, language);
    layout.points = TextLine{layout.panel.x + 18.0f, layout.panel.y + 31.0f,
                             fillPattern(textPattern(language, TextId::ShopPoints), {{"points", std::to_string(progress.points)}}, language),
                             kShopPointsText};
}

// The reverse of the thumb placement in scrollRows: with a travel of 220.5 and a scrollMax of 441,
// each unit the thumb moves scrolls the rows by 2. Without travel there is nothing to divide by,
// and the offset stays.
void setShopScrollFromThumb(ShopState& shop, const ShopLayout& layout, float pointerY) {
    if (layout.travel <= 0.0f) {
        return;
    }
    const float thumbTop = std::clamp(pointerY - shop.scrollGrab, layout.track.y, layout.track.y + layout.travel);
    shop.scrollOffset = (thumbTop - layout.track.y) * shop.scrollMax / layout.travel;
}

void scrollShopByWheel(ShopState& shop, float wheelY) {
    // A positive wheelY moves back towards the first row. One notch is 44, just under the 46 from
    // one row to the next.
    shop.scrollOffset = std::clamp(shop.scrollOffset - kWheelNotchPixels * wheelY, 0.0f, shop.scrollMax);
}

bool pressShopScrollBar(ShopState& shop, const ShopLayout& layout, float x, float y) {
    if (!shop.open || shop.scrollMax <= 0.0f) {
        return false;
    }
    const SDL_FRect& track = layout.track;
    const bool onBar = x >= track.x - kScrollBarSlack && x <= track.x + track.w + kScrollBarSlack && y >= track.y &&
                       y <= track.y + track.h;
    if (!onBar) {
        return false;
    }
    const SDL_FRect& thumb = layout.thumb;
    // A press on the thumb keeps the point where it was grabbed, so the list does not jump. A
    // press elsewhere on the track centres the thumb on the pointer, as far as the track allows.
    // This must be set before setShopScrollFromThumb, which subtracts it.
    shop.scrollGrab = (y >= thumb.y && y <= thumb.y + thumb.h) ? y - thumb.y : thumb.h / 2.0f;
    setShopScrollFromThumb(shop, layout, y);
    shop.scrollDragging = true;
    return true;
}

bool shopRowVisible(const ShopLayout& layout, int row) {
    const SDL_FRect& rect = layout.rows[row].rect;
    return rect.y >= layout.viewTop && rect.y + rect.h <= layout.viewBottom;
}

void scrollRowIntoView(ShopState& shop, const ShopLayout& layout, int row) {
    const SDL_FRect& rect = layout.rows[static_cast<std::size_t>(row)].rect;
    // Adding the offset back undoes the shift in the layout, which gives 7 (53 less 46). This
    // holds only while the offset is still the one the layout was made with.
    const float room = layout.rows[0].rect.y + shop.scrollOffset - layout.viewTop;  // the first row's, unscrolled
    // A row starting 3 above the view moves the offset back by 10 and ends up 7 below the view's
    // top. For the first row this brings the offset to exactly 0.
    if (rect.y < layout.viewTop + room) {
        shop.scrollOffset -= layout.viewTop + room - rect.y;
    } else if (rect.y + rect.h > layout.viewBottom) {
        shop.scrollOffset += rect.y + rect.h - layout.viewBottom;
    }
    shop.scrollOffset = std::clamp(shop.scrollOffset, 0.0f, shop.scrollMax);
}

int shopRowAt(const ShopLayout& layout, float x, float y) {
    for (int row = 0; row < kShopRowCount; ++row) {
        if (shopRowVisible(layout, row) && insideButton(x, y, layout.rows[row].rect)) {
            return row;
        }
    }
    return -1;
}

void drawShop(DrawContext& draw, const ShopState& shop, const ShopLayout& layout,
              std::span<const PlayControl> controls) {
    if (!shop.open) {
        return;
    }
    const SDL_FRect& panel = layout.panel;
    setDrawColour(draw.renderer, kPanelFill);
    SDL_RenderFillRect(draw.renderer, &panel);
    setDrawColour(draw.renderer, kFrameLine);
    SDL_RenderRect(draw.renderer, &panel);
    drawLines(draw, {layout.heading, layout.points});
    drawControls(draw, controls, PlayPart::Shop, true);
    drawText(draw, layout.footer.x, layout.footer.y, layout.footer.text, layout.footer.colour);
    // When all rows fit there is nothing to scroll, and pressShopScrollBar refuses presses in the
    // same case.
    if (shop.scrollMax > 0.0f) {
        setDrawColour(draw.renderer, kScrollTrack);
        SDL_RenderFillRect(draw.renderer, &layout.track);
        setDrawColour(draw.renderer, kScrollThumb);
        SDL_RenderFillRect(draw.renderer, &layout.thumb);
    }
}
