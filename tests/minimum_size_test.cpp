// The smallest window the game allows, found by measuring: every screen (the title's three
// views, play with each panel open, the pause) is drawn at a size with the longest labels the
// game can show, and every button and line of text drawn is checked against every other. The
// minimum is the smallest size at which nothing overlaps; the window refuses to be smaller.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "drawing/notice_board.h"
#include "screens/pause.h"
#include "screens/play_screen.h"
#include "screens/save_slots.h"
#include "tests/title_fixture.h"

namespace {

bool overlap(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

class MinimumSize : public TitleVisitScreen {
protected:
    // The longest labels: every counter at its largest, the looks all bought and worn, a copy
    // that does not save (its warning line shows on the title and under the HUD), and a gamepad
    // plugged in (its line shows at the title's foot).
    void worstCase() {
        Progress& p = game->world.progress;
        p.points = INT_MAX;
        p.helperCount = 100;
        p.speedUpgrades = 100;
        p.skins = Skins{YorlSkin::Skeleton, TomatoSkin::Pumpkin, HelperSkin::Robot, {}};
        p.skins.bought.fill(true);
        game->saves.notSaving = "Progress is not being saved: another copy of the game is using /somewhere";
        game->saves.notSavingLabel = "NOT SAVING: another copy of the game is open";
        game->gamepadConnected = true;
    }

    static bool isNotice(const DrawnItem& item) { return item.what.rfind("notice: ", 0) == 0; }

    // What a notice must never cover: the HUD's lines, the NOT SAVING line, the title's letters
    // and every panel's and view's heading with its points line.
    bool mustStayInSight(const DrawnItem& item) const {
        static const char* const starts[] = {
            "TOMATO POINTS: ",  "HELPERS: ", "SAVE SLOT: ",   "Points: ", "TOMATO SHOP",
            "CHOOSE SAVE SLOT", "PAUSED",    "CUSTOMIZATION", "CREDITS",  "MUNCHQUAKE"};
        for (const char* start : starts) {
            if (item.what.rfind(start, 0) == 0 && item.group >= 100000) {  // a line, not a button's label
                return true;
            }
        }
        // And whatever belongs to an open panel: its heading, rows and footer, even where a line
        // of it reaches past the panel's edge.
        return item.what == game->saves.notSavingLabel || (!isNotice(item) && overlap(item.rect, openPanel));
    }

    // With `noticesOnly`, only what notices cover of what must stay in sight is reported.
    bool noticesOnly = false;
    SDL_FRect openPanel{};  // the shop's or the save slots' panel, while open

    // What overlaps on any screen at `w` by `h`, one line per pair; empty when nothing does.
    std::string overlapsAt(int w, int h) {
        SDL_SetWindowSize(game->window.window, w, h);
        SDL_SyncWindow(game->window.window);
        std::ostringstream found;
        // The one overlap allowed: the open shop's panel may cover the HUD's lines.
        SDL_FRect shopPanel{};
        const auto allowed = [&](const DrawnItem& below, const DrawnItem& above) {
            const bool hudLine = below.what.rfind("TOMATO POINTS: ", 0) == 0 || below.what.rfind("HELPERS: ", 0) == 0 ||
                                 below.what.rfind("SAVE SLOT: ", 0) == 0 || below.what == game->saves.notSavingLabel;
            const SDL_FRect& r = above.rect;
            const bool onThePanel = r.x >= shopPanel.x && r.y >= shopPanel.y &&
                                    r.x + r.w <= shopPanel.x + shopPanel.w && r.y + r.h <= shopPanel.y + shopPanel.h;
            return hudLine && onThePanel;
        };
        const auto check = [&](const char* screen, const std::function<void()>& drawIt) {
            std::vector<DrawnItem> items;
            game->draw.drawnItems = &items;
            drawIt();
            game->draw.drawnItems = nullptr;
            for (std::size_t i = 0; i < items.size(); ++i) {
                // Nor do notices cover any of an open panel: its heading, rows or footer.
                if (noticesOnly && isNotice(items[i]) && overlap(items[i].rect, openPanel)) {
                    found << screen << ": \"" << items[i].what << "\" over the open panel\n";
                }
                for (std::size_t j = i + 1; j < items.size(); ++j) {
                    // Notices are passing answers drawn over everything: they are held to their own
                    // rule (below), and met only there.
                    const bool notice = isNotice(items[i]) || isNotice(items[j]);
                    const bool clash = notice ? noticesOnly && (mustStayInSight(items[i]) || mustStayInSight(items[j]))
                                              : !noticesOnly && !allowed(items[i], items[j]);
                    if (clash && items[i].group != items[j].group && overlap(items[i].rect, items[j].rect)) {
                        found << screen << ": \"" << items[i].what << "\" and \"" << items[j].what << "\"\n";
                    }
                }
            }
        };
        for (const MenuView view : {MenuView::MainMenu, MenuView::Customization, MenuView::Credits}) {
            check(view == MenuView::MainMenu        ? "title"
                  : view == MenuView::Customization ? "customization"
                                                    : "credits",
                  [&] {
                      visit.view = view;
                      visit.mustRedraw = true;
                      frame(2000);
                  });
        }
        const auto play = [&](const char* screen, bool shop, bool saves, bool paused) {
            check(screen, [&] {
                shopPanel = shop ? layoutShop(game->shop, static_cast<float>(w), static_cast<float>(h),
                                              game->world.progress, game->sprites)
                                       .panel
                                 : SDL_FRect{};
                openPanel =
                    shop    ? shopPanel
                    : saves ? layoutSavesPanel(game->saves, true, static_cast<float>(w), static_cast<float>(h)).panel
                            : SDL_FRect{};
                game->shop.open = shop;
                game->savesPanelOpen = saves;
                game->world.clock.paused = paused;
                playFrame(*game, 2000, eventSource());
            });
        };
        play("play", false, false, false);
        play("play with the shop", true, false, false);
        play("play with the save slots", false, true, false);
        play("pause", false, false, true);
        game->shop.open = game->savesPanelOpen = game->world.clock.paused = false;
        return found.str();
    }

    // The smallest width at the largest height checked, then the smallest height at that width,
    // at which nothing overlaps, by halving the range; the checks below confirm the sizes above.
    int smallestClear(bool width, int otherSide) {
        int clear = width ? 1920 : 1080;
        int crowded = width ? 320 : 240;
        while (clear - crowded > 1) {
            const int mid = (clear + crowded) / 2;
            const bool ok = width ? overlapsAt(mid, otherSide).empty() : overlapsAt(otherSide, mid).empty();
            (ok ? clear : crowded) = mid;
        }
        return clear;
    }
};

TEST_F(MinimumSize, IsTheSmallestSizeAtWhichNothingOverlaps) {
    worstCase();
    const int width = smallestClear(true, 1080);
    const int height = smallestClear(false, width);
    std::printf("measured minimum window size: %d by %d\n", width, height);
    std::printf("one pixel shorter:\n%s", overlapsAt(width, height - 1).c_str());
    EXPECT_EQ(width, kMinimumWindowWidth) << "the minimum set on the window is the measured one";
    EXPECT_EQ(height, kMinimumWindowHeight);
    EXPECT_NE(overlapsAt(kMinimumWindowWidth - 1, 1080), "");
    EXPECT_NE(overlapsAt(kMinimumWindowWidth, kMinimumWindowHeight - 1), "");
}

TEST_F(MinimumSize, NothingOverlapsFromTheMinimumUp) {
    worstCase();
    for (int w = kMinimumWindowWidth; w <= 1920; w += (w < 1000 ? 23 : 307)) {
        for (int h = kMinimumWindowHeight; h <= 1080; h += (h < 640 ? 17 : 223)) {
            EXPECT_EQ(overlapsAt(w, h), "") << "at " << w << " by " << h;
        }
    }
    EXPECT_EQ(overlapsAt(kMinimumWindowWidth, kMinimumWindowHeight), "");
    // A fresh game's labels too.
    game->world.progress = Progress{};
    game->saves.notSaving.clear();
    game->saves.notSavingLabel.clear();
    EXPECT_EQ(overlapsAt(kMinimumWindowWidth, kMinimumWindowHeight), "");
}

TEST_F(MinimumSize, NoticesCoverNoHeadingHudLineNotSavingLineOrOpenPanel) {
    worstCase();
    noticesOnly = true;
    // As many notices as show at once, each wider than the window: one word (a folder's name),
    // or many (beside a panel, wrapped into as many lines as there is room for).
    std::string words;
    for (int i = 0; i < 40; ++i) {
        words += " Wide words";
    }
    for (const std::string& text : {std::string(400, 'W'), words}) {
        for (int i = 0; i < static_cast<int>(kMostNotices); ++i) {
            postNotice(game->notices, SaidLine{LineKind::Error, std::to_string(i) + text}, 1900);
        }
        for (int w = kMinimumWindowWidth; w <= 1920; w += (w < 1000 ? 23 : 307)) {
            for (int h = kMinimumWindowHeight; h <= 1080; h += (h < 640 ? 17 : 223)) {
                EXPECT_EQ(overlapsAt(w, h), "") << "at " << w << " by " << h;
            }
        }
    }
}
