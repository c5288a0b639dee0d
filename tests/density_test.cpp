// The same layout at every display density, drawn at the density: at 100 %, 150 % and 200 % a
// button covers its layout rectangle times the scale, a click lands on the same button, the
// field's fast drawing matches the plain one, and text is rasterised sharp instead of enlarged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/display_scale.h"
#include "english_words.h"
#include "drawing/density.h"
#include "drawing/speaker_button.h"
#include "drawing/text.h"
#include "tests/title_fixture.h"

namespace {

constexpr float kScales[] = {1.0f, 1.5f, 2.0f};
constexpr float kPart = 0.25f;  // the most of a pixel an edge of the layout falls inside at these scales

// How soft the edges of dark letters on white are: the mean length, in pixels, of the runs of
// pixels along each row that are neither white nor fully inked. Letters rasterised for the
// pixels they land on have edges about a pixel wide, whatever their size; enlarged afterwards,
// their edges grow with the enlargement.
double meanEdgeWidth(const std::vector<Uint32>& pixels, int width) {
    long runs = 0;
    long inRuns = 0;
    const int height = static_cast<int>(pixels.size()) / width;
    for (int y = 0; y < height; ++y) {
        int run = 0;
        for (int x = 0; x < width; ++x) {
            const int green = static_cast<int>((pixels[static_cast<size_t>(y * width + x)] >> 8) & 0xFF);
            const bool between = green > 40 && green < 215;
            if (between) {
                ++run;
            } else if (run > 0) {
                ++runs;
                inRuns += run;
                run = 0;
            }
        }
    }
    return runs == 0 ? 0.0 : static_cast<double>(inRuns) / static_cast<double>(runs);
}

}  // namespace

class Density : public TitleVisitScreen {
public:
    using Screen::pressAt;

protected:
    struct Edges {
        float first = -1.0f;  // the first and last pixel of the outline's colour on the line
        float last = -1.0f;
    };
    static constexpr Uint32 kOutline = 0xF07D9B;  // the buttons' outline, as the window reads back

    // Only pixels from `from` to `to` count (the buttons stand in a column).
    Edges edgesOf(const std::vector<Uint32>& line, float from, float to) {
        Edges edges;
        for (size_t i = static_cast<size_t>(std::max(0.0f, from)); i < line.size() && static_cast<float>(i) <= to;
             ++i) {
            if ((line[i] & 0xFFFFFFu) == kOutline) {
                edges.first = edges.first < 0.0f ? static_cast<float>(i) : edges.first;
                edges.last = static_cast<float>(i);
            }
        }
        return edges;
    }
    Edges outlineAlongRow(int y, float from, float to) {
        const std::vector<Uint32> window = readWindow();
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(game->window.window, &w, &h);
        return edgesOf(std::vector<Uint32>(window.begin() + static_cast<std::ptrdiff_t>(y) * w,
                                           window.begin() + static_cast<std::ptrdiff_t>(y + 1) * w),
                       from, to);
    }
    Edges outlineAlongColumn(int x, float from, float to) {
        const std::vector<Uint32> window = readWindow();
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(game->window.window, &w, &h);
        std::vector<Uint32> column;
        for (int y = 0; y < h; ++y) {
            column.push_back(window[static_cast<size_t>(y * w + x)]);
        }
        return edgesOf(column, from, to);
    }

    // A label in black on white at the top left of the window, read back.
    std::vector<Uint32> drawLabel(const char* text) {
        SDL_SetRenderDrawColor(game->draw.renderer, 255, 255, 255, 255);
        SDL_RenderClear(game->draw.renderer);
        drawText(game->draw, 4.0f, 4.0f, text, SDL_Color{0, 0, 0, 255});
        return readWindow();
    }
};

TEST_F(Density, TheLayoutIsTheSameAndEachButtonCoversItsRectangleTimesTheScale) {
    const TitleLayout atOne = layoutTitle(title(), 960, 540);
    for (const float scale : kScales) {
        useScale(scale);
        const SDL_Point size = layoutSize(game->draw);
        EXPECT_EQ(size.x, 960) << scale;
        EXPECT_EQ(size.y, 540) << scale;
        frame(1016, 5.0f, 5.0f);
        savePng("density-title-" + std::to_string(static_cast<int>(scale * 100)));
        for (const MenuRow& row : kMainMenu) {
            const SDL_FRect r = titleButton(layoutTitle(title(), size.x, size.y), MenuView::MainMenu, row.action).rect;
            EXPECT_EQ(r.x, titleButton(atOne, MenuView::MainMenu, row.action).rect.x);
            // Along a row and a column through the middle, the outline's outermost pixels stand
            // where the rectangle's edges fall in pixels, within a pixel (and the part of a
            // pixel an edge falls inside: at 150 % a layout edge at 226.8 falls at 340.2).
            const Edges across = outlineAlongRow(static_cast<int>((r.y + r.h * 0.5f) * scale), r.x * scale - 4.0f,
                                                 (r.x + r.w) * scale + 4.0f);
            const Edges down = outlineAlongColumn(static_cast<int>((r.x + r.w * 0.5f) * scale), r.y * scale - 4.0f,
                                                  (r.y + r.h) * scale + 4.0f);
            const auto near = [](float pixel, float edge) { return std::fabs(pixel - edge) < 1.0f + kPart; };
            EXPECT_TRUE(near(across.first, r.x * scale)) << english(row.label) << " at " << scale << ": " << across.first;
            EXPECT_TRUE(near(across.last + 1, (r.x + r.w) * scale)) << english(row.label) << " at " << scale;
            EXPECT_TRUE(near(down.first, r.y * scale)) << english(row.label) << " at " << scale << ": " << down.first;
            EXPECT_TRUE(near(down.last + 1, (r.y + r.h) * scale)) << english(row.label) << " at " << scale;
        }
    }
}

TEST_F(Density, AClickInWindowPixelsLandsOnTheSameButtonAtEveryScale) {
    const SDL_FRect play = titleButton(layoutTitle(title(), 960, 540), MenuView::MainMenu, TitleAction::Play).rect;
    for (const float scale : kScales) {
        useScale(scale);
        visit.ending = TitleEnding::NotYet;
        // Where SDL reports a click on PLAY's lower right part: in the window's pixels.
        for (const SDL_EventType type : {SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_EVENT_MOUSE_BUTTON_UP}) {
            SDL_Event click{};
            click.type = type;
            click.button.windowID = SDL_GetWindowID(game->window.window);
            click.button.button = SDL_BUTTON_LEFT;
            click.button.down = type == SDL_EVENT_MOUSE_BUTTON_DOWN;
            click.button.x = (play.x + play.w - 8.0f) * scale;
            click.button.y = (play.y + play.h - 6.0f) * scale;
            ASSERT_TRUE(SDL_ConvertEventToRenderCoordinates(game->draw.renderer, &click));
            events.push_back(click);
        }
        frame(1016);
        EXPECT_EQ(last, TitleStep::Start) << "at " << scale;
    }
}

// UI SIZE FIT in a 1920 by 1080 window: the window holds the layout the game opens at, 960 by 540
// units, at 2 pixels a unit, so PLAY covers twice its normal pixels each way, its label is as
// sharp as at the normal size, and a click on it in the window's pixels starts play.
TEST_F(Density, AtFitIn1080pPlayIsTwiceItsNormalSizeAndAClickOnItStarts) {
    SDL_SetWindowSize(game->window.window, 1920, 1080);
    SDL_SyncWindow(game->window.window);
    Uint64 now = 1016;
    SDL_FRect play{};
    const auto playInPixels = [&](UiSize size) {
        followDisplayScale(game->window.window, game->draw, size);
        visit.picture = TitlePicture::Lost;
        frame(now += 16, 5.0f, 5.0f);
        const SDL_Point layout = layoutSize(game->draw);
        play = titleButton(layoutTitle(title(), layout.x, layout.y), MenuView::MainMenu, TitleAction::Play).rect;
        const float s = game->draw.scale;
        const Edges across = outlineAlongRow(static_cast<int>((play.y + play.h * 0.5f) * s), play.x * s - 4.0f,
                                             (play.x + play.w) * s + 4.0f);
        const Edges down = outlineAlongColumn(static_cast<int>((play.x + play.w * 0.5f) * s), play.y * s - 4.0f,
                                              (play.y + play.h) * s + 4.0f);
        return SDL_FPoint{across.last + 1.0f - across.first, down.last + 1.0f - down.first};
    };
    const SDL_FPoint normal = playInPixels(UiSize::Normal);
    EXPECT_EQ(game->draw.scale, 1.0f);
    EXPECT_NEAR(normal.x, 280.0f, 1.0f);
    EXPECT_NEAR(normal.y, 44.0f, 1.0f);
    const SDL_FPoint fit = playInPixels(UiSize::Fit);
    savePng("ui-fit-1080p");
    EXPECT_EQ(game->draw.scale, 2.0f);
    EXPECT_EQ(layoutSize(game->draw).x, 960);
    EXPECT_EQ(layoutSize(game->draw).y, 540);
    EXPECT_NEAR(fit.x, 2.0f * normal.x, 1.0f);
    EXPECT_NEAR(fit.y, 2.0f * normal.y, 1.0f);
    EXPECT_EQ(TTF_GetFontSize(game->draw.font), 2.0f * kInterfaceFontPoints) << "text rasterised at the scale";

    for (const SDL_EventType type : {SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_EVENT_MOUSE_BUTTON_UP}) {
        SDL_Event click{};
        click.type = type;
        click.button.windowID = SDL_GetWindowID(game->window.window);
        click.button.button = SDL_BUTTON_LEFT;
        click.button.down = type == SDL_EVENT_MOUSE_BUTTON_DOWN;
        click.button.x = (play.x + play.w - 8.0f) * 2.0f;  // PLAY's lower right part, in window pixels
        click.button.y = (play.y + play.h - 6.0f) * 2.0f;
        ASSERT_TRUE(SDL_ConvertEventToRenderCoordinates(game->draw.renderer, &click));
        events.push_back(click);
    }
    frame(now += 16);
    EXPECT_EQ(last, TitleStep::Start);
    SDL_SetWindowMinimumSize(game->window.window, 0, 0);  // the shared window's next tests size it freely
}

TEST_F(Density, TextIsRasterisedAtTheScaleNotEnlarged) {
    const char* const label = "CUSTOMIZATION saved";
    const double atOne = meanEdgeWidth(drawLabel(label), 960);

    // The label drawn at 1 and enlarged two times, as a window drawn for 100 % would be.
    TextureHandle small{
        SDL_CreateTexture(game->draw.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 960, 540)};
    ASSERT_NE(small, nullptr);
    SDL_SetRenderTarget(game->draw.renderer, small.get());
    drawLabel(label);
    SDL_SetRenderTarget(game->draw.renderer, nullptr);
    useScale(2.0f);
    SDL_SetTextureScaleMode(small.get(), SDL_SCALEMODE_LINEAR);
    const SDL_FRect whole{0.0f, 0.0f, 960.0f, 540.0f};
    SDL_RenderTexture(game->draw.renderer, small.get(), nullptr, &whole);
    const double enlarged = meanEdgeWidth(readWindow(), 1920);

    const double atTwo = meanEdgeWidth(drawLabel(label), 1920);
    savePng("density-label-2");
    RecordProperty("edge width at 1, at 2, at 1 enlarged",
                   std::to_string(atOne) + ", " + std::to_string(atTwo) + ", " + std::to_string(enlarged));
    EXPECT_GT(atOne, 0.5);
    EXPECT_LT(atTwo, atOne * 1.35) << "at 2 the edges stay about a pixel wide";
    EXPECT_GT(enlarged, atTwo * 1.5) << "enlarged text is clearly softer";

    const SDL_FPoint one = [&] {
        useScale(1.0f);
        return measureText(game->draw, label);
    }();
    useScale(2.0f);
    const SDL_FPoint two = measureText(game->draw, label);
    EXPECT_NEAR(two.x, one.x, 2.0f) << "the label takes the same room in layout units";
    EXPECT_NEAR(two.y, one.y, 1.0f);
}

// A line one layout unit wide, along its whole length at a scale between whole ones: each pixel
// row it spans (each column, for a line that runs across) holds ink within a pixel of the
// line's place. Gaps are rows (or columns) with none.
TEST_F(Density, LinesOfOneUnitAreWholeAtEveryScale) {
    for (const float scale : {1.0f, 1.25f, 1.5f, 1.75f, 2.0f}) {
        useScale(scale);
        SDL_SetRenderDrawColor(game->draw.renderer, 255, 255, 255, 255);
        SDL_RenderClear(game->draw.renderer);
        const SDL_FRect speaker{100.0f, 100.0f, 44.0f, 44.0f};
        drawSpeakerButton(game->draw, speaker, true);
        savePng("density-speaker-" + std::to_string(static_cast<int>(scale * 100)));
        // The outer wave's upright stroke: at x = 100 + 5.28 + 20 + 9, from cy - 3.6 to cy + 3.6.
        const float x = (100.0f + 44.0f * 0.12f + 29.0f) * scale;
        const int top = static_cast<int>(std::ceil((122.0f - 3.6f) * scale));
        const int bottom = static_cast<int>(std::floor((122.0f + 3.6f) * scale));
        int gaps = 0;
        for (int y = top; y <= bottom; ++y) {
            bool ink = false;
            for (int px = static_cast<int>(x) - 1; px <= static_cast<int>(x) + 1; ++px) {
                ink = ink || pixel(px, y).r < 160;
            }
            gaps += ink ? 0 : 1;
        }
        EXPECT_EQ(gaps, 0) << "at " << scale;
        // The outer wave's slanted stroke, from (right + 3.6, cy - 9) to (right + 9, cy - 3.6).
        const float right = (100.0f + 44.0f * 0.12f + 20.0f);
        int slantGaps = 0;
        for (int y = static_cast<int>(std::ceil((122.0f - 9.0f) * scale));
             y <= static_cast<int>(std::floor((122.0f - 3.6f) * scale)); ++y) {
            const float along = (static_cast<float>(y) / scale - (122.0f - 9.0f)) / 5.4f;
            const int px = static_cast<int>((right + 3.6f + 5.4f * along) * scale);
            bool ink = false;
            for (int dx = -2; dx <= 2; ++dx) {
                ink = ink || pixel(px + dx, y).r < 160;
            }
            slantGaps += ink ? 0 : 1;
        }
        EXPECT_EQ(slantGaps, 0) << "slanted, at " << scale;
    }
}
