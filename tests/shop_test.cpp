// The shop panel: geometry and scrolling, rows and their rules, and its place in the click order.
#include <gtest/gtest.h>

#include <iostream>
#include <fstream>

#include "english_words.h"
#include "screens/play_screen.h"
#include "storage/save_file.h"
#include "rules/save_format.h"
#include "rules/shop_rules.h"
#include "screens/shop_panel.h"
#include "rules/skin_catalogue.h"
#include "tests/captured_stream.h"
#include "tests/harness.h"

namespace {

// Lines count from 1, so 3 reads three lines and returns the third. When there is no save file the
// first read fails and the result is empty.
std::string savedLine(const SaveStore& saves, int line) {
    std::ifstream in(getSavePath(saves));
    std::string text;
    for (int i = 0; i < line && std::getline(in, text); ++i) {
    }
    return text;
}

}  // namespace

TEST(ShopGeometry, PanelHeightScrollRangeAndThumb) {
    const SpriteSet sprites;
    // Centred and H - 40 tall (300 to 550), but never above y 60: then the bottom stays put.
    struct Case {
        float h, top, panel;
    };
    // At height 540 the panel would be 500 tall and centred from 20 to 520. Its top is pushed down
    // to 60 and its bottom stays at 520, which leaves 460. At 680 the full 550 fits centred from
    // 65, so nothing is cut. The 589 and 590 cases sit on either side of the height where the 550
    // cap sets in.
    const Case cases[] = {{340.0f, 60.0f, 260.0f},  {400.0f, 60.0f, 320.0f}, {540.0f, 60.0f, 460.0f},
                          {589.0f, 60.0f, 509.0f},  {590.0f, 60.0f, 510.0f}, {680.0f, 65.0f, 550.0f},
                          {1200.0f, 325.0f, 550.0f}};
    for (const auto& [h, top, panel] : cases) {
        // layoutShop both returns the layout and stores the scroll range in the state, so each
        // height starts with a fresh state.
        ShopState shop;
        const ShopLayout layout = layoutShop(shop, 960.0f, h, Progress{}, sprites);
        EXPECT_FLOAT_EQ(layout.panel.h, panel) << h;
        EXPECT_FLOAT_EQ(layout.panel.y, top) << h;
        EXPECT_FLOAT_EQ(layout.panel.x, 305.0f);
        // The rows take 505 pixels and the view is the panel less 74, so the range is 505 - (panel
        // - 74) = 579 - panel. Even the tallest panel, 550, leaves 29 to scroll.
        EXPECT_FLOAT_EQ(shop.scrollMax, 579.0f - panel) << h;
        EXPECT_GT(shop.scrollMax, 0.0f) << "the scroll bar is always there";
        const float view = panel - 74.0f;
        EXPECT_FLOAT_EQ(layout.track.x, 305.0f + 337.0f);
        EXPECT_FLOAT_EQ(layout.track.h, view);
        // The thumb takes the same share of the track as the view takes of the rows. For a panel
        // of 460 the view is 386 and the thumb about 295, leaving a travel of about 91. The
        // smallest view here, 186, still gives about 68, well over the least height of 26.
        EXPECT_FLOAT_EQ(layout.thumb.h, std::max(view * view / (551.0f - 46.0f), 26.0f)) << h;
        EXPECT_FLOAT_EQ(layout.travel, view - layout.thumb.h);
    }
}

TEST(ShopGeometry, WheelScrollsByFortyFourPixelsANotch) {
    const SpriteSet sprites;
    ShopState shop;
    // The layout has to come first, because it sets the scroll range that the wheel is held to.
    layoutShop(shop, 960.0f, 540.0f, Progress{}, sprites);  // scroll range 119
    shop.scrollOffset = 30.0f;
    // A positive notch scrolls up: 30 - 44 would be -14 and is held at 0. The three notches
    // further down would reach 176 and are held at 119.
    scrollShopByWheel(shop, 1.0f);
    EXPECT_EQ(shop.scrollOffset, 0.0f);
    scrollShopByWheel(shop, -1.0f);
    EXPECT_EQ(shop.scrollOffset, 44.0f);
    for (int notch = 0; notch < 3; ++notch) {
        scrollShopByWheel(shop, -1.0f);
    }
    EXPECT_EQ(shop.scrollOffset, 119.0f) << "held at the end";
}

TEST(ShopGeometry, ScrollBarGrabAndDrag) {
    const SpriteSet sprites;
    ShopState shop;
    shop.open = true;
    ShopLayout layout = layoutShop(shop, 960.0f, 540.0f, Progress{}, sprites);
    const float trackX = layout.track.x;
    const float y = layout.track.y + layout.track.h - 10.0f;  // below the thumb
    // The bar reacts a little beyond its drawn edges, which makes a thin track easier to hit.
    // Seven pixels to the left still count, eight on either side do not.
    EXPECT_FALSE(pressShopScrollBar(shop, layout, trackX - 8.0f, y));
    EXPECT_FALSE(pressShopScrollBar(shop, layout, trackX + 6.0f + 8.0f, y));
    EXPECT_TRUE(pressShopScrollBar(shop, layout, trackX - 7.0f, y));
    EXPECT_TRUE(shop.scrollDragging);
    EXPECT_FLOAT_EQ(shop.scrollGrab, layout.thumb.h / 2.0f) << "grabbed at its middle";
    // The thumb is centred on the pointer: its top is y - T/2, clamped to the travel.
    const float expectedTop = std::min(y - layout.thumb.h / 2.0f, layout.track.y + layout.travel);
    // The thumb's top as a share of its travel is the offset as a share of the scroll range. Here
    // the pointer is 376 pixels down the track and half the thumb is about 148, so the wanted top
    // lies past the travel of about 91 and the offset ends at the full 119.
    EXPECT_FLOAT_EQ(shop.scrollOffset, (expectedTop - layout.track.y) * shop.scrollMax / layout.travel);
    setShopScrollFromThumb(shop, layout, layout.track.y + layout.track.h);
    EXPECT_FLOAT_EQ(shop.scrollOffset, shop.scrollMax);

    // A press on the thumb keeps the grab point.
    layout = layoutShop(shop, 960.0f, 540.0f, Progress{}, sprites);
    // The layout is a snapshot, and the press above moved the thumb, so it was taken again before
    // aiming at the thumb. A press 5 pixels below the thumb's top is remembered as 5, and the rows
    // do not jump.
    ASSERT_TRUE(pressShopScrollBar(shop, layout, trackX + 3.0f, layout.thumb.y + 5.0f));
    EXPECT_FLOAT_EQ(shop.scrollGrab, 5.0f);
    EXPECT_FLOAT_EQ(shop.scrollOffset, shop.scrollMax);

    shop.open = false;
    // The layout passed in still has a track under the pointer, so the refusal comes from the
    // state being closed.
    EXPECT_FALSE(pressShopScrollBar(shop, layout, trackX, y)) << "a closed shop has no scroll bar";
}

TEST(ShopGeometry, RowsPartlyOutsideTheViewCannotBeClicked) {
    const SpriteSet sprites;
    ShopState shop;
    shop.scrollOffset = 20.0f;  // row 0 now starts 13 px above the view
    const ShopLayout layout = layoutShop(shop, 960.0f, 540.0f, Progress{}, sprites);
    EXPECT_FALSE(shopRowVisible(layout, 0));
    EXPECT_TRUE(shopRowVisible(layout, 1));
    const SDL_FRect row0 = layout.rows[0].rect;
    // The point lies in the part of row 0 that is inside the view. It still hits nothing, because
    // a row has to be wholly in view to be clicked.
    EXPECT_EQ(shopRowAt(layout, row0.x + 10.0f, row0.y + row0.h - 2.0f), -1);
    const SDL_FRect row1 = layout.rows[1].rect;
    // The first and the last corner of a row both count as inside it.
    EXPECT_EQ(shopRowAt(layout, row1.x, row1.y), 1);
    EXPECT_EQ(shopRowAt(layout, row1.x + row1.w, row1.y + row1.h), 1);
}

TEST(ShopRows, LabelsAndEnableRules) {
    const SpriteSet sprites;  // no pictures: the Yorl and pumpkin looks are missing
    struct Case {
        Progress progress;
        int row;
        const char* label;
        bool enabled;
    };
    // The counters are points, kids and speed upgrades, in that order. The next kid costs 25 x
    // (kids + 1), so 50 with one kid and 2500 with 99. The next speed upgrade costs 40 + 30 x
    // upgrades, so 70 after one and 3010 after 99. The cases stand on both sides of a price, and a
    // look that is already worn stays enabled.
    const Case cases[] = {
        {counters(24, 0, 0), 0, "HIRE KID - 25", false},
        {counters(25, 0, 0), 0, "HIRE KID - 25", true},
        {counters(500, 1, 0), 0, "HIRE KID - 25", false},
        {counters(500, 0, 0), 1, "MORE KIDS - 25", false},
        {counters(49, 1, 0), 1, "MORE KIDS - 50", false},
        {counters(50, 1, 0), 1, "MORE KIDS - 50", true},
        {counters(50, 3, 0), 1, "MORE KIDS - 100", false},
        {counters(500, 0, 0), 2, "SPEED UP - 40", false},
        {counters(40, 1, 0), 2, "SPEED UP - 40", true},
        {counters(69, 1, 1), 2, "SPEED UP - 70", false},
        {counters(100, 1, 2), 2, "SPEED UP - 100", true},
        // At the most a save keeps, an upgrade is sold out, however many points there are.
        {counters(5000, 99, 0), 1, "MORE KIDS - 2500", true},
        {counters(1000000, 100, 0), 1, "MORE KIDS - MAX", false},
        {counters(1000000, 1, 99), 2, "SPEED UP - 3010", true},
        {counters(1000000, 1, 100), 2, "SPEED UP - MAX", false},
        {counters(0, 0, 0), 3, "CLASSIC HELPER - EQUIPPED", true},
        {counters(49, 0, 0), 4, "DINO HELPER - 50 TP", false},
        {counters(10, 0, 0), 5, "ROBOT HELPER - 10 TP", true},
        {counters(0, 0, 0), 6, "CLASSIC YORL - EQUIPPED", true},
        {counters(999, 0, 0), 7, "WITCH YORL - ASSETS MISSING", false},
        {counters(999, 0, 0), 8, "SKELETON YORL - ASSETS MISSING", false},
        {counters(0, 0, 0), 9, "CLASSIC TOMATO - EQUIPPED", true},
        {counters(999, 0, 0), 10, "PUMPKIN TOMATO - ASSETS MISSING", false},
    };
    for (const Case& c : cases) {
        ShopState shop;
        const ShopLayout layout = layoutShop(shop, 960.0f, 540.0f, c.progress, sprites);
        // On screen, a kid's and a speed upgrade's row also say what they would add (below).
        EXPECT_EQ(layout.rows[c.row].label.substr(0, std::string(c.label).size()), c.label) << "row " << c.row;
        // A label alone does not tell whether a row can be bought: the same HIRE KID - 25 is grey
        // with 24 points, live with 25 and grey again once a kid is hired.
        EXPECT_EQ(layout.rowEnabled[c.row], c.enabled) << c.label << " with " << c.progress.points;
    }
}

TEST(ShopRows, KidAndSpeedRowsSayWhatTheyWouldAddToTheKidsRate) {
    const SpriteSet sprites;
    struct Case {
        Progress progress;
        const char* kid;
        const char* moreKids;
        const char* speedUp;
    };
    // The kid rows add what one kid throws at the present speed, and the speed row adds the gain
    // over all kids, so 0.09 for one kid becomes 8.96 for a hundred. A row that cannot apply, is
    // sold out or would add nothing shows no rate. All the cases have 0 points, so the rate does
    // not depend on being able to pay.
    const Case cases[] = {
        {counters(0, 0, 0), "HIRE KID - 25 (+0.56/s)", "MORE KIDS - 25", "SPEED UP - 40"},
        {counters(0, 1, 0), "HIRE KID - 25", "MORE KIDS - 50 (+0.56/s)", "SPEED UP - 40 (+0.09/s)"},
        {counters(0, 12, 1), "HIRE KID - 25", "MORE KIDS - 325 (+0.65/s)", "SPEED UP - 70 (+1.49/s)"},
        {counters(0, 100, 0), "HIRE KID - 25", "MORE KIDS - MAX", "SPEED UP - 40 (+8.96/s)"},
        {counters(0, 1, 6), "HIRE KID - 25", "MORE KIDS - 50 (+2.86/s)", "SPEED UP - 220"},  // as fast as it gets
    };
    for (const Case& c : cases) {
        ShopState shop;
        const ShopLayout layout = layoutShop(shop, 960.0f, 540.0f, c.progress, sprites);
        EXPECT_EQ(layout.rows[0].label, c.kid);
        EXPECT_EQ(layout.rows[1].label, c.moreKids);
        EXPECT_EQ(layout.rows[2].label, c.speedUp);
    }
    // In another language, the rate and its unit as the language writes them.
    for (const auto& [language, adds] : {std::pair{Language::German, " (+0,56/s)"},
                                         std::pair{Language::ChineseSimplified, "（+0.56/秒）"}}) {
        ShopState shop;
        const ShopLayout layout = layoutShop(shop, 960.0f, 540.0f, counters(0, 0, 0), sprites, language);
        // The wording and price come from the word tables and just the added rate is spelled out,
        // so a reworded translation does not break this test. German writes a decimal comma, and
        // Chinese uses full-width brackets.
        EXPECT_EQ(layout.rows[0].label, words(Message{TextId::HireKid, {{"price", "25"}}}, language) + adds);
    }
}

TEST(ShopRows, NothingIsSoldThatTheSaveCannotKeep) {
    // A kid or upgrade past the limit would be dropped by the next load with its points.
    for (const auto& [progress, row] :
         {std::pair{counters(1000000, kMaxHelpers, 0), 1}, std::pair{counters(1000000, 1, kMaxSpeedUpgrades), 2}}) {
        // Both start with a million points, so the limit is the one thing that can stop the sale.
        Progress bought = progress;
        std::vector<Helper> helpers;
        // The purchase is called directly, without the panel, so the rule has to hold in the
        // buying itself and not just in the greyed-out row.
        const Purchase purchase = buyShopRow(row, ShopPurchase{bought, helpers, 1000, SkinPicturesReady{}});
        EXPECT_FALSE(purchase.changed) << "row " << row;
        EXPECT_EQ(bought, progress) << "row " << row;
        EXPECT_TRUE(helpers.empty());
        // Writing the progress and reading it back must need no repairs, which ties the shop's
        // limits to those of the save. Raising one without the other would break this.
        const ParsedSave reloaded = parseSave(formatSave(bought));
        EXPECT_TRUE(reloaded.repairs.empty()) << "what the shop leaves, a save keeps as it is";
    }
}

TEST(ShopRows, PricesAndWordingWithEveryPicturePresent) {
    // By default all pictures count as present, so price and ownership alone decide these rows.
    const SkinPicturesReady all;
    Progress skeleton = counters(75, 0, 0);
    EXPECT_EQ(english(shopRows(skeleton, all)[8].label), "SKELETON YORL - 75 TP");
    EXPECT_TRUE(shopRows(skeleton, all)[8].enabled);
    // One point short of the price of 75 greys the row.
    skeleton.points = 74;
    EXPECT_FALSE(shopRows(skeleton, all)[8].enabled);
    EXPECT_EQ(skinPrice(lookIndex(YorlSkin::Skeleton)), 75);

    // A bought pumpkin is named in full in the shop, and shortly on the customization screen.
    Progress pumpkin;
    // Bought but not worn reads OWNED. Wearing it below changes that to EQUIPPED, and the classic
    // tomato, no longer worn, turns to FREE because it has no price to pay.
    pumpkin.skins.bought[lookIndex(TomatoSkin::Pumpkin)] = true;
    EXPECT_EQ(english(shopRows(pumpkin, all)[10].label), "PUMPKIN TOMATO - OWNED");
    EXPECT_EQ(english(skinButtonState(lookIndex(TomatoSkin::Pumpkin), SkinScreen::Customization, all, pumpkin).label),
              "PUMPKIN - OWNED");
    pumpkin.skins.tomato = TomatoSkin::Pumpkin;
    EXPECT_EQ(english(shopRows(pumpkin, all)[10].label), "PUMPKIN TOMATO - EQUIPPED");
    EXPECT_EQ(english(shopRows(pumpkin, all)[9].label), "CLASSIC TOMATO - FREE");
}

class ShopInPlay : public Screen {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the lines below already use the game. With the
        // clock at 1000, a first frame at 1016 is a step of 16 milliseconds.
        Screen::SetUp();
        game->world.clock.lastTick = 1000;
        game->shop.open = true;
    }
    // Clicks the middle of a row after scrolling it into view.
    std::string clickRow(int row, Uint64 now = 2000) {
        // The layout uses the same window size and the game's own state, so the click lands where
        // the game will look for the row.
        ShopLayout layout = layoutShop(game->shop, 960.0f, 540.0f, game->world.progress, game->sprites);
        while (!shopRowVisible(layout, row)) {
            // Rows past 5 are reached by scrolling down and the others by scrolling up, 10 pixels
            // at a time. The layout is taken again after each step, because the row's place and
            // its visibility both come from it.
            game->shop.scrollOffset += row > 5 ? 10.0f : -10.0f;
            layout = layoutShop(game->shop, 960.0f, 540.0f, game->world.progress, game->sprites);
        }
        const SDL_FRect r = layout.rows[row].rect;
        pressAt(r.x + r.w / 2.0f, r.y + r.h / 2.0f);
        // The click is already waiting as an event and is handled in the one frame played here, so
        // the captured text is that frame's output.
        captureLines(std::cout);
        playFrame(*game, now, eventSource());
        return capturedLines(std::cout);
    }
};

TEST_F(ShopInPlay, HiringTheFirstKid) {
    // One point short of the price of 25. The refusal goes to the on-screen log and not to the
    // stream, and no save is written, because nothing changed.
    game->world.progress.points = 24;
    EXPECT_EQ(clickRow(0), "") << "nothing bought, nothing printed";
    EXPECT_EQ(takeUnshownLines(game->log),
              (std::vector<SaidLine>{{LineKind::Info, "A kid costs 25 TP; you need 1 more."}}))
        << "answered on screen";
    EXPECT_EQ(game->world.progress.helperCount, 0);
    EXPECT_FALSE(std::filesystem::exists(getSavePath(game->saves)));

    game->world.progress.points = 25;
    EXPECT_EQ(clickRow(0, 5000), "You hired your first kid!\n");
    EXPECT_EQ(game->world.progress.points, 0);
    EXPECT_EQ(game->world.progress.helperCount, 1);
    ASSERT_EQ(game->world.helpers.size(), 1u);
    // The frame ran at 5000 and the first throw is set for 6000, so a new kid waits a second
    // before throwing.
    EXPECT_EQ(game->world.helpers[0].nextThrowAt, 6000u);
    // The third line of the save holds the number of kids, and it is on disk as soon as the frame
    // of the purchase is over.
    EXPECT_EQ(savedLine(game->saves, 3), "1");
    EXPECT_TRUE(game->shop.open);
}

TEST_F(ShopInPlay, MoreKidsAndSpeedUpgrades) {
    // With one kid the next costs 50 and the one after it 75, so 1000 goes to 950 and then 875.
    // The two speed upgrades take 40 and 70.
    game->world.progress = counters(1000, 1, 0);
    EXPECT_EQ(clickRow(1), "Helper hired! Total: 2\n");
    EXPECT_EQ(game->world.progress.points, 950);
    EXPECT_EQ(clickRow(1), "Helper hired! Total: 3\n");
    EXPECT_EQ(game->world.progress.points, 875);
    EXPECT_EQ(clickRow(2), "Throwing speed upgraded!\n");
    EXPECT_EQ(clickRow(2), "Throwing speed upgraded!\n");
    EXPECT_EQ(game->world.progress.points, 875 - 40 - 70);
    EXPECT_EQ(game->world.progress.speedUpgrades, 2);
    EXPECT_EQ(savedLine(game->saves, 4), "2");

    // A thousand points would cover the upgrade, so the missing kid is the reason for the refusal.
    game->world.progress = counters(1000, 0, 0);
    EXPECT_EQ(clickRow(2), "") << "no speed upgrade without a kid";
    EXPECT_EQ(game->world.progress.points, 1000);
}

TEST_F(ShopInPlay, AGreyUpgradeSaysWhyOnScreenWhenPointsAreNotTheReason) {
    struct Case {
        Progress progress;
        int row;
        const char* answer;
    };
    // In all but the last case the points would cover a price, so the answer has to name the real
    // obstacle: no kid yet, the first kid already hired, or the limit reached. In the last, 50 -
    // 28 leaves the 22 points asked for.
    const Case cases[] = {
        {counters(105, 0, 0), 1, "Hire your first kid first: HIRE KID - 25."},
        {counters(105, 0, 0), 2, "Speed upgrades make kids throw faster: hire your first kid first."},
        {counters(28, 1, 0), 0, "Your first kid is hired: MORE KIDS hires the next."},
        {counters(100000, 100, 0), 1, "100 kids is the most there can be."},
        {counters(100000, 1, 100), 2, "100 speed upgrades is the most there can be."},
        {counters(28, 1, 0), 1, "Another kid costs 50 TP; you need 22 more."},  // the points' answer stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        game->world.progress = c.progress;
        // Takes away lines left from the case before, so the comparison below sees just this
        // click's answer.
        takeUnshownLines(game->log);
        EXPECT_EQ(clickRow(c.row), "") << "nothing on the stream";
        EXPECT_EQ(takeUnshownLines(game->log), (std::vector<SaidLine>{{LineKind::Info, c.answer}})) << "on screen";
        EXPECT_EQ(game->world.progress, c.progress) << "nothing changed";
        EXPECT_FALSE(std::filesystem::exists(getSavePath(game->saves)));
    }
}

TEST_F(ShopInPlay, BuyingALookPrintsUnlockThenEquip) {
    // Exactly the price, so one click unlocks and equips the look and leaves 0 points. With
    // nothing left to pay with, the later clicks can work only if equipping an owned look is free.
    game->world.progress.points = 10;
    EXPECT_EQ(clickRow(5), "Robot helper unlocked!\nRobot helper equipped!\n");
    EXPECT_EQ(game->world.progress.points, 0);
    EXPECT_TRUE(game->world.progress.skins.bought[lookIndex(HelperSkin::Robot)]);
    EXPECT_EQ(game->world.progress.skins.helper, HelperSkin::Robot);
    EXPECT_EQ(savedLine(game->saves, 6), "1");
    EXPECT_EQ(savedLine(game->saves, 7), "2");
    EXPECT_EQ(clickRow(3), "Classic helper equipped!\n");
    EXPECT_EQ(clickRow(5), "Robot helper equipped!\n") << "owned: equipped for free";
    EXPECT_EQ(clickRow(5), "Robot helper equipped!\n") << "equipped again";
}

TEST_F(ShopInPlay, TooFewPointsAndMissingPictures) {
    game->world.progress.points = 40;
    EXPECT_EQ(clickRow(7), "") << "witch with 40 points: answered on screen only";
    EXPECT_EQ(takeUnshownLines(game->log),
              (std::vector<SaidLine>{{LineKind::Info, "Witch Yorl costs 100 TP; you need 60 more."}}));
    EXPECT_FALSE(game->world.progress.skins.bought[lookIndex(YorlSkin::Witch)]);
    // One point short. The label shows the price instead of missing pictures, so the grey row is
    // down to the points alone.
    game->world.progress.points = 99;
    ShopLayout layout = layoutShop(game->shop, 960.0f, 540.0f, game->world.progress, game->sprites);
    EXPECT_EQ(layout.rows[7].label, "WITCH YORL - 100 TP");
    EXPECT_FALSE(layout.rowEnabled[7]);
    game->world.progress.points = 100;
    EXPECT_EQ(clickRow(7), "Witch Yorl unlocked!\nWitch Yorl equipped!\n");
    EXPECT_EQ(game->world.progress.points, 0);
    EXPECT_EQ(game->world.progress.skins.yorl, YorlSkin::Witch);

    // The picture is marked as not ready and 500 points are plenty, so the picture is the one
    // obstacle. The click must take no points and must not record the look as bought.
    game->sprites.looks[lookIndex(YorlSkin::Skeleton)].ready = false;
    game->world.progress.points = 500;
    EXPECT_EQ(clickRow(8), "Skeleton Yorl sprites are missing!\n");
    EXPECT_EQ(game->world.progress.points, 500);
    EXPECT_FALSE(game->world.progress.skins.bought[lookIndex(YorlSkin::Skeleton)]);
}

TEST_F(ShopInPlay, AHalfVisibleRowIsNotDrawn) {
    game->shop.scrollOffset = 20.0f;
    playFrame(*game, 1016, eventSource());
    const ShopLayout layout = layoutShop(game->shop, 960.0f, 540.0f, game->world.progress, game->sprites);
    const SDL_FRect row0 = layout.rows[0].rect;
    // These two checks make the pixel test mean something: row 0 must stick out above the view and
    // still have more than 5 pixels inside it. The pixel taken 3 above its lower edge is then in
    // the view, where a clipped but drawn row would show.
    ASSERT_LT(row0.y, layout.viewTop);
    ASSERT_GT(row0.y + row0.h, layout.viewTop + 5.0f);
    // Inside the view, where the row's lower part would be: only the panel shows.
    EXPECT_EQ(pixel(static_cast<int>(row0.x + 150.0f), static_cast<int>(row0.y + row0.h - 3.0f)),
              (Rgba{255, 247, 250, 255}));
    // The counterpart to the check above: row 1 is wholly in view, so its own colour must appear.
    // Without it, a panel that drew no rows at all would pass.
    const SDL_FRect row1 = layout.rows[1].rect;
    EXPECT_EQ(pixel(static_cast<int>(row1.x + 290.0f), static_cast<int>(row1.y + 3.0f)), (Rgba{225, 225, 230, 255}))
        << "the next row is drawn (disabled with no points)";
}

TEST_F(ShopInPlay, AnOpenShopTakesEveryClickAndThrowsNothing) {
    // Both presses are handled in one frame while the shop is open. The first is at a spot that
    // throws a tomato once the shop is closed, as the end of the test shows, so an empty field
    // here means the shop took the click.
    pressAt(100.0f, 400.0f);  // the field
    pressAt(330.0f, 60.0f);   // the panel, on no row
    captureLines(std::cout);
    playFrame(*game, 1016, eventSource());
    capturedLines(std::cout);
    EXPECT_TRUE(game->world.tomatoes.empty());
    EXPECT_TRUE(game->shop.open);
    // The close button gets a frame of its own, so the shop is closed before the next press on the
    // field arrives.
    pressAt(850.0f, 30.0f);  // CLOSE SHOP
    playFrame(*game, 1032, eventSource());
    EXPECT_FALSE(game->shop.open);
    pressAt(100.0f, 400.0f);
    playFrame(*game, 1048, eventSource());
    EXPECT_EQ(game->world.tomatoes.size(), 1u);
}

TEST_F(ShopInPlay, WheelAndScrollBarWorkWhileTheSavesPanelIsOpen) {
    game->savesPanelOpen = true;
    // If the button did react, this press would close the shop, and the check that it is still
    // open would fail.
    pressAt(850.0f, 30.0f);  // SHOP does not react while the saves panel is open
    wheel(-1.0f);
    playFrame(*game, 1016, eventSource());
    EXPECT_TRUE(game->shop.open);
    EXPECT_EQ(game->shop.scrollOffset, 44.0f);
    savePng("shop-open-over-saves");

    const ShopLayout layout = layoutShop(game->shop, 960.0f, 540.0f, game->world.progress, game->sprites);
    // At an offset of 44 the thumb's top is about 34 pixels down the track, so a press 2 pixels
    // down lands above it. The thumb tries to centre on the pointer, is held at the top, and the
    // offset becomes 0.
    pressAt(layout.track.x + 3.0f, layout.track.y + 2.0f);
    moveTo(layout.track.x + 3.0f, layout.track.y + 2.0f);
    releaseAt(layout.track.x, layout.track.y, SDL_BUTTON_RIGHT);  // only the left button ends a drag
    playFrame(*game, 1032, eventSource());
    EXPECT_TRUE(game->shop.scrollDragging);
    EXPECT_EQ(game->shop.scrollOffset, 0.0f);
    // The left button's release does end the drag, which shows that the button made the difference
    // in the frame before.
    releaseAt(layout.track.x, layout.track.y);
    playFrame(*game, 1048, eventSource());
    EXPECT_FALSE(game->shop.scrollDragging);
}

class ShopByTouch : public ShopInPlay {
protected:
    // SDL gives finger positions as fractions of the window, so the pixel positions are divided by
    // the 960 x 540 the layouts here use. The id ties down, motion and up together as one finger.
    void finger(SDL_EventType type, float x, float y, SDL_FingerID id = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerID = id;
        e.tfinger.x = x / 960.0f;
        e.tfinger.y = y / 540.0f;
        events.push_back(e);
    }
    // A finger down at `from`, through `path`, and up at its end, a frame for each step.
    std::string stroke(SDL_FPoint from, const std::vector<SDL_FPoint>& path, SDL_FingerID id = 7) {
        // Giving each step its own frame lets the game see the finger travel as it would on a
        // device, not a whole stroke in one go. The text returned covers all frames of the stroke.
        captureLines(std::cout);
        Uint64 now = 2000;
        finger(SDL_EVENT_FINGER_DOWN, from.x, from.y, id);
        playFrame(*game, now += 16, eventSource());
        // Remembers where the finger was last, so that it lifts there. With an empty path it lifts
        // where it went down.
        SDL_FPoint at = from;
        for (const SDL_FPoint& step : path) {
            at = step;
            finger(SDL_EVENT_FINGER_MOTION, at.x, at.y, id);
            playFrame(*game, now += 16, eventSource());
        }
        finger(SDL_EVENT_FINGER_UP, at.x, at.y, id);
        playFrame(*game, now += 16, eventSource());
        return capturedLines(std::cout);
    }
    SDL_FPoint rowMiddle(int row) {
        // The middle is worked out at the present scroll offset, so it has to be asked for again
        // once the rows have moved.
        const SDL_FRect r = layoutShop(game->shop, 960.0f, 540.0f, game->world.progress, game->sprites).rows[row].rect;
        return SDL_FPoint{r.x + r.w / 2.0f, r.y + r.h / 2.0f};
    }
};

TEST_F(ShopByTouch, ASwipeScrollsTheRowsAndBuysNothing) {
    // There are points enough for the first kid, so a swipe mistaken for a tap on row 0 would show
    // up as a purchase.
    game->world.progress.points = 1000;
    const SDL_FPoint from = rowMiddle(0);
    std::vector<SDL_FPoint> up;
    for (int step = 1; step <= 12; ++step) {
        up.push_back(SDL_FPoint{from.x + 1.0f, from.y - 10.0f * static_cast<float>(step)});
    }
    EXPECT_EQ(stroke(from, up), "") << "nothing bought";
    EXPECT_EQ(game->world.progress, counters(1000, 0, 0));
    EXPECT_FALSE(std::filesystem::exists(getSavePath(game->saves)));
    // Twelve steps of 10 pixels ask for 120, one more than the range of 119 at this size, so the
    // offset is held at the end.
    EXPECT_FLOAT_EQ(game->shop.scrollOffset, std::min(120.0f, game->shop.scrollMax)) << "the rows follow the finger";

    std::vector<SDL_FPoint> down;  // and back, past the top: held there
    // 200 pixels down is more than the 119 needed to get back, so the offset must stop at 0 and
    // not go below it.
    for (int step = 1; step <= 20; ++step) {
        down.push_back(SDL_FPoint{from.x, from.y + 10.0f * static_cast<float>(step)});
    }
    EXPECT_EQ(stroke(from, down), "");
    EXPECT_EQ(game->shop.scrollOffset, 0.0f);
    EXPECT_EQ(game->world.progress, counters(1000, 0, 0));
}

TEST_F(ShopByTouch, ATapPressesTheRowAsAClickDoes) {
    game->world.progress.points = 25;
    const SDL_FPoint at = rowMiddle(0);
    // The finger ends 6 pixels away both across and up, about 8.5 in all. That still counts as a
    // tap: the row is pressed and the rows do not move.
    const std::vector<SDL_FPoint> wobble = {{at.x + 3.0f, at.y - 4.0f}, {at.x + 6.0f, at.y - 6.0f}};
    EXPECT_EQ(stroke(at, wobble), "You hired your first kid!\n");
    EXPECT_EQ(game->world.progress.helperCount, 1);
    EXPECT_EQ(savedLine(game->saves, 3), "1");
    EXPECT_EQ(game->shop.scrollOffset, 0.0f);

    game->world.progress.points = 1000;  // lifted elsewhere: where it went down counts
    const SDL_FPoint more = rowMiddle(1);
    // Nine pixels straight down is also still a tap, where the 120 of the swipe test was not.
    EXPECT_EQ(stroke(more, {{more.x, more.y + 9.0f}}), "Helper hired! Total: 2\n");

    // A finger the system takes back (a gesture of its own) presses nothing.
    finger(SDL_EVENT_FINGER_DOWN, more.x, more.y);
    // Down and cancel arrive in the same frame. The 950 points left would pay for another kid at
    // 75, so the silence comes from the cancel and not from a lack of points.
    finger(SDL_EVENT_FINGER_CANCELED, more.x, more.y);
    captureLines(std::cout);
    playFrame(*game, 3000, eventSource());
    EXPECT_EQ(capturedLines(std::cout), "");
}

TEST_F(ShopByTouch, AFingerDragsTheScrollBar) {
    game->world.progress.points = 1000;
    const ShopLayout layout = layoutShop(game->shop, 960.0f, 540.0f, game->world.progress, game->sprites);
    ASSERT_GT(layout.travel, 0.0f);
    // The grab point is on the thumb, 2 pixels below its top, so moving down by the whole travel
    // puts the thumb exactly at the end of the track.
    const SDL_FPoint grab{layout.thumb.x + layout.thumb.w / 2.0f, layout.thumb.y + 2.0f};
    // The finger also drifts 30 pixels to the left, off the bar and over the rows. The drag has to
    // carry on regardless, and lifting there must not press a row.
    EXPECT_EQ(stroke(grab, {{grab.x - 30.0f, grab.y + layout.travel}}), "");
    EXPECT_FLOAT_EQ(game->shop.scrollOffset, game->shop.scrollMax) << "dragged to the end, as the mouse drags it";
    EXPECT_FALSE(game->shop.scrollDragging);
    EXPECT_EQ(game->world.progress, counters(1000, 0, 0));
}

TEST_F(ShopByTouch, OutsideTheOpenShopAFingerStillPressesOnTouching) {
    // The shop's button closes the shop at once; on the closed shop's field a touch throws.
    finger(SDL_EVENT_FINGER_DOWN, 850.0f, 30.0f);
    // The finger is still down in this frame, so the button has reacted to the touch itself,
    // unlike a row, which waits to see whether the finger swipes.
    playFrame(*game, 2016, eventSource());
    EXPECT_FALSE(game->shop.open);
    finger(SDL_EVENT_FINGER_UP, 850.0f, 30.0f);
    // A second finger, with its own id, touches the field in the same frame in which the first
    // lifts. Exactly one tomato means the new touch throws at once and the old finger's lift adds
    // nothing.
    finger(SDL_EVENT_FINGER_DOWN, 100.0f, 400.0f, 8);
    playFrame(*game, 2032, eventSource());
    EXPECT_EQ(game->world.tomatoes.size(), 1u);
}
