// The smallest window the game allows, found by measuring: every screen (the title's three
// views, play with each panel open, the pause) is laid out at a size with the longest labels the
// game can show, and every button and line of text it shows (the letters themselves, as the font
// draws them) is checked against every other. The minimum is the smallest size at which nothing
// overlaps; the window refuses to be smaller.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "app/ui_scale.h"
#include "app/window_size.h"
#include "drawing/density.h"
#include "drawing/focus_ring.h"
#include "drawing/hud.h"
#include "drawing/notice_board.h"
#include "screens/pause.h"
#include "screens/play_focus.h"
#include "screens/play_press.h"
#include "screens/play_screen.h"
#include "screens/save_slots.h"
#include "screens/sound_controls.h"
#include "storage/saves_folder.h"
#include "tests/title_fixture.h"

namespace {

bool overlap(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A button or a line of text a screen shows, and where. A button's label shares its button's
// group, so the two are not counted as overlapping each other.
struct DrawnItem {
    SDL_FRect rect{};
    int group = 0;
    std::string what;
    bool line = false;  // a line of text of its own, not a button's label
};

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
        game->saves.notSavingLabelText = Message{TextId::NotSavingOtherCopyLabel};
        game->gamepadConnected = true;
        // A record of long figures, with milestones still to go and more reached than show.
        Statistics& stats = game->record.record.stats;
        for (Sint64* figure : {&stats.thrown, &stats.hits, &stats.misses, &stats.pointsEarned, &stats.pointsAway,
                               &stats.pointsSpent, &stats.kidsHired, &stats.speedUpgrades, &stats.looksBought,
                               &stats.longestHitRun}) {
            *figure = 999'999'999'999;
        }
        stats.playedMs = 999'999'999'999;
        stats.startedAt = 1'767'225'600;
        game->record.record.reached.fill(true);
        for (const char* key : {"points-1000000", "hour-played", "run-50", "kids-100", "speed-ups-6", "all-looks"}) {
            for (std::size_t i = 0; i < kMilestoneCount; ++i) {
                game->record.record.reached[i] =
                    game->record.record.reached[i] && kMilestones[i].key != std::string(key);
            }
        }
        stats.pointsEarned = stats.pointsAway = 0;  // the longest way to go
        stats.longestHitRun = 0;
        stats.playedMs = 0;
    }

    // Every NOT SAVING line there is besides another copy's: a failed write's, with each of the
    // common reasons and the browser's refusal with a name of its error (in English the page's
    // own words).
    static std::vector<Message> notSavingLines() {
        std::vector<Message> lines{Message{TextId::NotSavingWritesFailed}};
        for (const TextId reason : {TextId::ReasonNoSpace, TextId::ReasonPermissionDenied, TextId::ReasonReadOnly,
                                    TextId::ReasonNoSuchFile, TextId::ReasonQuotaExceeded,
                                    TextId::ReasonTooManyOpenFiles, TextId::ReasonInputOutput,
                                    TextId::ReasonBrowserStorageFull}) {
            lines.push_back(Message{TextId::NotSavingBecause, {{"reason", {}, reason}}});
        }
        lines.push_back(Message{TextId::NotSavingBecause,
                                {{"reason", "the browser refused storage: UnknownError", TextId::ReasonBrowserRefused},
                                 {"error", "UnknownError"}}});
        return lines;
    }
    std::string notSavingLabelShown() const { return words(notSavingShown(game->saves), game->draw.language); }

    static bool isNotice(const DrawnItem& item) { return item.what.rfind("notice: ", 0) == 0; }

    // What a notice must never cover: the HUD's lines, the NOT SAVING line, the title's letters
    // and every panel's and view's heading with its points line.
    bool mustStayInSight(const DrawnItem& item) const {
        static const char* const starts[] = {"TOMATO POINTS: ", "HELPERS: ",   "SAVE SLOT: ",      "KIDS EARN: ",
                                             "Points: ",        "TOMATO SHOP", "CHOOSE SAVE SLOT", "PAUSED",
                                             "CUSTOMIZATION",   "CREDITS",     "MUNCHQUAKE",       "RECORD OF SLOT ",
                                             "MILESTONES: ",    "OPTIONS"};
        for (const char* start : starts) {
            if (item.what.rfind(start, 0) == 0 && item.line) {
                return true;
            }
        }
        // And whatever belongs to an open panel: its heading, rows and footer, even where a line
        // of it reaches past the panel's edge.
        return item.what == notSavingLabelShown() || (!isNotice(item) && overlap(item.rect, openPanel));
    }

    // With `noticesOnly`, only what notices cover of what must stay in sight is reported.
    bool noticesOnly = false;
    SDL_FRect openPanel{};  // the shop's or the save slots' panel, while open

    // Where the font's letters of `text` lie, drawn with its top left at (x, y): the font's room
    // above and below them may lie over other things, the letters may not.
    // With `inkAtOne`, as the font draws them at 1 pixel a unit, whatever the scale drawn at.
    SDL_FRect inkAt(float x, float y, const std::string& text) {
        auto found = inks.find(text);
        if (found == inks.end()) {
            const float scale = inkAtOne ? 1.0f : game->draw.scale;
            TTF_SetFontSize(game->draw.font, kInterfaceFontPoints * scale);
            const SurfaceHandle surface{
                TTF_RenderText_Blended(game->draw.font, text.data(), text.size(), SDL_Color{255, 255, 255, 255})};
            TTF_SetFontSize(game->draw.font, kInterfaceFontPoints * game->draw.scale);
            EXPECT_NE(surface, nullptr) << text;
            const float unit = 1.0f / scale;
            const SDL_FRect ink = surface ? inkBounds(surface.get()) : SDL_FRect{};
            found = inks.emplace(text, SDL_FRect{ink.x * unit, ink.y * unit, ink.w * unit, ink.h * unit}).first;
        }
        const SDL_FRect& ink = found->second;
        return SDL_FRect{x + ink.x, y + ink.y, ink.w, ink.h};
    }
    std::map<std::string, SDL_FRect> inks;
    std::ostringstream overflows;  // labels that reach out of their buttons, as they are found
    bool inkAtOne = false;

    void addLines(std::vector<DrawnItem>& items, const std::vector<TextLine>& lines) {
        for (const TextLine& line : lines) {
            if (!line.text.empty()) {
                items.push_back({inkAt(line.x, line.y, line.text), static_cast<int>(items.size()), line.text, true});
            }
        }
    }
    void addButton(std::vector<DrawnItem>& items, const Button& button) {
        const int group = static_cast<int>(items.size());
        items.push_back({button.rect, group, "[" + button.label + "]"});
        if (!button.label.empty()) {
            // Where drawButton puts its label: 10 in, centred for one 22-unit line.
            const SDL_FRect& r = button.rect;
            const SDL_FRect ink = inkAt(r.x + 10.0f, r.y + (r.h - 22.0f) * 0.5f, button.label);
            items.push_back({ink, group, button.label});
            // And inside its button, with room to spare at the right as at the left.
            if (ink.x + ink.w > r.x + r.w - 4.0f || ink.y < r.y || ink.y + ink.h > r.y + r.h) {
                overflows << "\"" << button.label << "\" reaches out of its button\n";
            }
        }
    }
    void addTitleLetters(std::vector<DrawnItem>& items, const SDL_FRect& letters) {
        ASSERT_GT(letters.w, 0.0f) << "the title's own font is embedded";
        items.push_back({letters, static_cast<int>(items.size()), "MUNCHQUAKE", true});
    }
    void addNotices(std::vector<DrawnItem>& items, const std::vector<NoticeShown>& notices) {
        for (const NoticeShown& notice : notices) {
            items.push_back({notice.box, static_cast<int>(items.size()), "notice: " + notice.said, true});
        }
    }

    // With `alsoDraw`, each screen is also drawn, and every string it drew must be one the
    // checks met: a line of text the screen draws but does not lay out would escape them.
    bool alsoDraw = false;
    std::string textsNotChecked(const char* screen, const std::vector<DrawnItem>& items) {
        std::set<std::string> checked;
        for (const DrawnItem& item : items) {
            checked.insert(item.what);
        }
        std::string missed;
        const TextCache& cache = game->draw.textCache;
        for (const auto& [key, entry] : cache.entries) {
            const std::string text = key.substr(0, key.find('\x1F'));
            const bool interfaceSize = key.find('\x1F') == key.rfind('\x1F');  // not a rising number's size
            if (entry.lastDrawnFrame == cache.frame && interfaceSize && !checked.contains(text) &&
                !isNoticeLine(text)) {
                missed += std::string(screen) + ": \"" + text + "\" was drawn but not checked\n";
            }
        }
        return missed;
    }
    // A line of a notice as drawn: a piece of a posted line, or a piece ending in "...".
    bool isNoticeLine(const std::string& text) const {
        const std::string shown = text.size() >= 3 && text.ends_with("...") ? text.substr(0, text.size() - 3) : text;
        for (const Notice& notice : game->notices.notices) {
            if (notice.line.text.find(shown) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // What overlaps on any screen at `w` by `h`, one line per pair; empty when nothing does.
    // At a UI size above the normal, the window has the draw scale's pixels for each unit.
    std::string overlapsAt(int w, int h) {
        const float scale = game->draw.scale;
        SDL_SetWindowSize(game->window.window, static_cast<int>(std::lround(static_cast<float>(w) * scale)),
                          static_cast<int>(std::lround(static_cast<float>(h) * scale)));
        SDL_SyncWindow(game->window.window);
        std::ostringstream found;
        overflows.str("");
        // The one overlap allowed: the open shop's panel may cover the HUD's lines.
        SDL_FRect shopPanel{};
        const auto allowed = [&](const DrawnItem& below, const DrawnItem& above) {
            const std::vector<TextLine> hud = hudLines(game->world.progress, game->saves.activeSlot,
                                                       notSavingShown(game->saves), game->draw.language);
            const bool hudLine =
                std::ranges::any_of(hud, [&](const TextLine& line) { return line.text == below.what; });
            const SDL_FRect& r = above.rect;
            const bool onThePanel = r.x >= shopPanel.x && r.y >= shopPanel.y &&
                                    r.x + r.w <= shopPanel.x + shopPanel.w && r.y + r.h <= shopPanel.y + shopPanel.h;
            return hudLine && onThePanel;
        };
        // The focus ring, on whichever button a key or a pad may be on, is held clear of every
        // line of text, as the buttons themselves are.
        std::vector<SDL_FRect> focusable;
        const auto check = [&](const char* screen, const std::vector<DrawnItem>& items) {
            if (alsoDraw) {
                found << textsNotChecked(screen, items);
            }
            for (const SDL_FRect& button : noticesOnly ? std::vector<SDL_FRect>{} : focusable) {
                for (const DrawnItem& item : items) {
                    const bool cut = std::ranges::any_of(
                        focusRingSides(button), [&](const SDL_FRect& side) { return overlap(side, item.rect); });
                    // A HUD line the open shop may cover, it may cut on the panel too.
                    if (item.line && !isNotice(item) && cut && !allowed(item, DrawnItem{button, 0, "", false})) {
                        found << screen << ": the focus ring on the button at " << button.x << ", " << button.y
                              << " and \"" << item.what << "\"\n";
                    }
                }
            }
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
        const Uint64 now = 2000;
        for (const MenuView view :
             {MenuView::MainMenu, MenuView::Customization, MenuView::Credits, MenuView::Record, MenuView::Options}) {
            const TitleLayout layout = layoutTitle(title(), w, h);
            std::vector<DrawnItem> items;
            addTitleLetters(items, titleLetters(visit, layout));
            addLines(items, layout.lines[static_cast<std::size_t>(view)]);
            for (const TitleButton& row : titleButtons(layout, view)) {
                addButton(items, row.button);
            }
            addNotices(items, layoutNotices(game->draw, game->notices, static_cast<float>(w),
                                            titleNoticePlaceOf(visit, layout), now));
            addLines(items, layout.cornerLines);
            focusable = titleButtonRects(layout, view);
            if (alsoDraw) {
                visit.view = view;
                visit.picture = TitlePicture::Lost;
                frame(now);
            }
            check(view == MenuView::MainMenu        ? "title"
                  : view == MenuView::Customization ? "customization"
                  : view == MenuView::Record        ? "record"
                  : view == MenuView::Options       ? "options"
                                                    : "credits",
                  items);
        }
        // `ringRow`: the one shop row a ring may be on (the list scrolled to it), or -1 for all in view.
        // `carrying`: the save slots' panel as a browser lays it out, with EXPORT and IMPORT.
        const auto play = [&](const char* screen, bool shop, bool saves, bool paused, int ringRow = -1,
                              bool carrying = false) {
            game->shop.open = shop;
            game->savesPanelOpen = saves;
            game->world.clock.paused = paused;
            PlayLayout layout = layoutPlayScreen(*game);
            if (carrying) {
                layout.saves =
                    layoutSavesPanel(static_cast<float>(w), static_cast<float>(h), true, game->draw.language);
                refreshPlayControls(*game, layout);
            }
            shopPanel = shop ? layout.shop.panel : SDL_FRect{};
            openPanel = shop ? layout.shop.panel : saves ? layout.saves.panel : SDL_FRect{};
            std::vector<DrawnItem> items;
            addLines(items, hudLines(game->world.progress, game->saves.activeSlot, notSavingShown(game->saves),
                                     game->draw.language));
            // Every control the frame draws, from the list the frame draws them from.
            for (const PlayControl& control : layout.controls) {
                if (control.shown) {
                    addButton(items, control.button);
                }
            }
            if (saves) {
                addLines(items, {layout.saves.heading, layout.saves.footer});
            }
            if (shop) {
                addLines(items, {layout.shop.heading, layout.shop.points, layout.shop.footer});
            }
            if (paused) {
                addLines(items, {layout.pause.heading});
            }
            addNotices(items, layoutNotices(game->draw, game->notices, static_cast<float>(w),
                                            playNoticePlaceOf(*game, layout), now));
            focusable.clear();
            for (const PlayFocusTarget& target : playFocusTargets(layout.controls)) {
                const bool shownRow = target.id.target != PlayTarget::ShopRow ||
                                      (ringRow < 0 ? shopRowVisible(layout.shop, target.id.n) : target.id.n == ringRow);
                if (target.id.target != PlayTarget::Field && shownRow) {
                    focusable.push_back(target.rect);
                }
            }
            if (alsoDraw && !carrying) {
                playFrame(*game, now, eventSource());
            }
            check(screen, items);
        };
        play("play", false, false, false);
        play("play with the shop", true, false, false);
        // Each row a key or a pad moves to, from the list's top and from its end.
        for (int row = 0; row < kShopRowCount; ++row) {
            for (const float from : {0.0f, 1.0e6f}) {
                game->shop.open = true;
                game->shop.scrollOffset = from;
                const PlayLayout before = layoutPlayScreen(*game);
                scrollRowIntoView(game->shop, before.shop, row);
                play("the shop scrolled by keys", true, false, false, row);
            }
        }
        game->shop.scrollOffset = 0.0f;
        play("play with the save slots", false, true, false);
        play("play with the save slots, EXPORT and IMPORT", false, true, false, -1, true);
        play("pause", false, false, true);
        game->shop.open = game->savesPanelOpen = game->world.clock.paused = false;
        return noticesOnly ? found.str() : found.str() + overflows.str();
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
    // Where the record view's last milestone line once met the focus ring around BACK.
    EXPECT_EQ(overlapsAt(kMinimumWindowWidth, 522), "");
    alsoDraw = true;
    EXPECT_EQ(overlapsAt(kMinimumWindowWidth, kMinimumWindowHeight), "");
    EXPECT_EQ(overlapsAt(1920, 1080), "");
    alsoDraw = false;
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

// Every language at the least size (a phone held sideways is laid out at it too), at 720p and at
// 1080p: nothing overlaps and every label stays inside its button, the longest labels showing.
TEST_F(MinimumSize, EveryLanguageFitsFromTheLeastSizeUp) {
    worstCase();
    for (const LanguageName& language : kLanguages) {
        game->draw.language = language.language;
        inks.clear();
        for (const auto& [w, h] : {std::pair{kMinimumWindowWidth, kMinimumWindowHeight}, std::pair{1280, 720},
                                   std::pair{1920, 1080}}) {
            alsoDraw = w == kMinimumWindowWidth;
            EXPECT_EQ(overlapsAt(w, h), "") << language.code << " at " << w << " by " << h;
        }
        // The options' choices at each of their values, a fresh game's labels and the shop's MAX.
        alsoDraw = false;
        for (const std::optional<Language> choice :
             {std::optional<Language>{}, std::optional{Language::PortugueseBrazil}}) {
            game->settings.language = choice;
            for (const UiSize size : {UiSize::Normal, UiSize::Large, UiSize::Fit}) {
                game->settings.uiSize = size;
                EXPECT_EQ(overlapsAt(kMinimumWindowWidth, kMinimumWindowHeight), "") << language.code;
            }
        }
        game->settings = Settings{};
        // The kid and speed rows with what they would add, their prices at the longest that
        // shows it, and a time played of many hours, each as the language writes it.
        const Progress worst = game->world.progress;
        const Statistics worstStats = game->record.record.stats;
        game->world.progress.helperCount = kMaxHelpers - 1;
        game->world.progress.speedUpgrades = 5;
        game->record.record.stats.playedMs = 999'999'999'999;
        EXPECT_EQ(overlapsAt(kMinimumWindowWidth, kMinimumWindowHeight), "") << language.code << ", rows that add";
        game->world.progress = worst;
        game->record.record.stats = worstStats;
        // Every other NOT SAVING line, at the least size, where it comes closest to the buttons.
        for (const Message& line : notSavingLines()) {
            game->saves.notSavingLabelText = line;
            EXPECT_EQ(overlapsAt(kMinimumWindowWidth, kMinimumWindowHeight), "") << language.code;
        }
        game->saves.notSavingLabelText = Message{TextId::NotSavingOtherCopyLabel};
    }
    game->draw.language = Language::English;
}

// Every UI size lays out in units the checks above hold clear: the layout at each size is one
// from the least up, its letters measured as the least layout's are (at 1 pixel a unit: at
// other sizes each letter's advance rounds to whole pixels another way, which is the display
// density's and is met with room to spare by the sizes above normal, app/ui_scale.cpp), and
// each screen drawn at the size draws no text the checks did not meet. The windows include ones
// where LARGE is held to what fits (1161 by 900, 1200 by 780 at 150 %, 2000 by 1300 at 250 %).
TEST_F(MinimumSize, NothingOverlapsAtEveryUiSize) {
    worstCase();
    alsoDraw = true;
    inkAtOne = true;
    struct Window {
        float displayScale;
        int pixelW, pixelH;
    };
    const Window windows[] = {{1.0f, kMinimumWindowWidth, kMinimumWindowHeight},
                              {1.0f, 1161, 900},
                              {1.0f, 1280, 720},
                              {1.0f, 1920, 1080},
                              {1.0f, 1920, 1200},
                              {1.25f, 1600, 900},
                              {1.5f, 1200, 780},
                              {2.0f, 2560, 1440},
                              {2.5f, 2000, 1300}};
    for (const UiSizeName& ui : kUiSizes) {
        for (const Window& window : windows) {
            SDL_SetWindowSize(game->window.window, window.pixelW, window.pixelH);
            SDL_SyncWindow(game->window.window);
            setDrawScale(game->draw, uiScaleFor(ui.size, window.displayScale, window.pixelW, window.pixelH,
                                                kMinimumWindowWidth, kMinimumWindowHeight));
            frame(2000);  // the title's name rasterised at the scale
            const SDL_Point layout = layoutSize(game->draw);
            const std::string where = std::string(ui.word) + " in " + std::to_string(window.pixelW) + " by " +
                                      std::to_string(window.pixelH) + " pixels at " +
                                      std::to_string(window.displayScale) + ": " + std::to_string(layout.x) +
                                      " by " + std::to_string(layout.y) + " units";
            EXPECT_GE(layout.x, kMinimumWindowWidth) << where;
            EXPECT_GE(layout.y, kMinimumWindowHeight) << where;
            EXPECT_EQ(overlapsAt(layout.x, layout.y), "") << where;
        }
    }
    setDrawScale(game->draw, 1.0f);
}

// At other sizes than 1 a line's letters round to whole pixels another way: the HUD's widest line,
// which sets the least width, comes out longer or shorter. Held to what fits, a larger UI keeps
// the room for it: LARGE in windows as wide as the least layout times s (and taller), for every s from
// 1.05 to 1.45 on a display at 100 % and from 2.05 to 2.95 at 200 % (LARGE is held there to about
// s), the line still ends before the focus ring around the top row's first button.
TEST_F(MinimumSize, ALargerUiKeepsRoomForTheWidestLineAtEveryScale) {
    worstCase();
    const std::string widest = hudLines(game->world.progress, 1, Message{}).front().text;
    for (const float display : {1.0f, 2.0f}) {
        for (int step = 1; step < 10 * static_cast<int>(display); ++step) {
            const float s = display + 0.05f * static_cast<float>(step);
            const int pixelW = static_cast<int>(std::ceil(s * static_cast<float>(kMinimumWindowWidth)));
            const int pixelH = static_cast<int>(std::ceil(s * static_cast<float>(kMinimumWindowHeight + 100)));
            SDL_SetWindowSize(game->window.window, pixelW, pixelH);
            SDL_SyncWindow(game->window.window);
            setDrawScale(game->draw, uiScaleFor(UiSize::Large, display, pixelW, pixelH, kMinimumWindowWidth,
                                                kMinimumWindowHeight));
            inks.clear();
            const PlayLayout layout = layoutPlayScreen(*game);
            float row = static_cast<float>(layout.w);  // where the top row's first focus ring begins
            for (const PlayControl& control : layout.controls) {
                if (partOf(control.id.target) == PlayPart::TopRow) {
                    row = std::min(row, focusRingSides(control.button.rect)[2].x);
                }
            }
            const SDL_FRect ink = inkAt(15.0f, 12.0f, widest);
            EXPECT_LE(ink.x + ink.w, row) << "at " << game->draw.scale << ", " << layout.w << " units wide";
        }
    }
    setDrawScale(game->draw, 1.0f);
}
