// The helper kid drawn from rectangles and lines, read back as pixels at scale 1.
#include <gtest/gtest.h>

#include "drawing/helper_figure.h"
#include "rules/helpers.h"
#include "tests/harness.h"

namespace {
constexpr float kFeetX = 200.0f;
constexpr float kFeetY = 300.0f;
const Rgba kWhite{255, 255, 255, 255};
}  // namespace

// Every test draws on a cleared white window, so any pixel that is not white belongs to a figure.
class HelperFigure : public Screen {
protected:
    void draw(bool throwing, HelperSkin skin) {
        SDL_SetRenderDrawColor(testRenderer(), 255, 255, 255, 255);
        SDL_RenderClear(testRenderer());
        drawHelper(game->draw, kFeetX, kFeetY, 1.0f, throwing, skin);
    }
    // Topmost row with any non-white pixel in the column range.
    int topRow(int x0, int x1) {
        // Row 400 lies well below the feet at 300. The result is -1 when the columns hold nothing
        // but white.
        for (int y = 0; y < 400; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (pixel(x, y) != kWhite)
                    return y;
            }
        }
        return -1;
    }
    bool isWhite(int x, int y) { return pixel(x, y) == kWhite; }
};

TEST_F(HelperFigure, HeadHaloAndArmsStandingAndThrowing) {
    struct Case {
        bool throwing;
        int lift, reach;
    };
    // Throwing lifts the figure by 18 pixels and stretches the arms from 22 to 30 pixels either
    // side.
    for (const Case c : {Case{false, 0, 22}, Case{true, 18, 30}}) {
        draw(c.throwing, HelperSkin::Classic);
        // Standing, the head's top is at 300 - 49 = 251 and the halo's at 247; throwing, they are
        // at 233 and 229.
        const int head = static_cast<int>(kFeetY) - 49 - c.lift;
        EXPECT_EQ(pixel(200, head), (Rgba{0, 0, 0, 255})) << "head top, throwing " << c.throwing;
        // Together with the line above, this pins the black edge to one exact row: the halo above
        // it must not be black.
        EXPECT_NE(pixel(200, head - 1), (Rgba{0, 0, 0, 255}));
        // Columns 185 to 215 stay within 15 pixels of the centre, which leaves out the arm ends at
        // 22 or 30.
        EXPECT_EQ(topRow(185, 215), head - 4) << "halo reaches y - 53 - lift";
        // The arms end `reach` pixels either side of the centre line.
        const int armEndY = static_cast<int>(kFeetY) - 29 - c.lift + 18;
        EXPECT_FALSE(isWhite(200 - c.reach, armEndY)) << "left arm end";
        EXPECT_FALSE(isWhite(200 + c.reach, armEndY)) << "right arm end";
        // Bounds the arm from outside: two pixels past its end there must be neither arm nor halo.
        EXPECT_TRUE(isWhite(200 + c.reach + 2, armEndY));
    }
    savePng("helper-classic-throwing");
}

TEST_F(HelperFigure, UnknownSkinsDrawClassic) {
    for (int skin : {3, -1}) {  // what a damaged record could hold
        // The cast yields values outside the known skins. Row 262 is 11 rows below the standing
        // classic head's top at 251, where that figure is black.
        draw(false, static_cast<HelperSkin>(skin));
        EXPECT_EQ(pixel(200, 262), (Rgba{0, 0, 0, 255})) << skin;
    }
}

TEST_F(HelperFigure, DinoAndRobotFeatures) {
    draw(false, HelperSkin::Dino);
    // Both skins are measured from the standing pose: body top at 271, head top at 251 and the
    // head's left side at 190. The dino's pupil is therefore expected at (205, 258).
    const int bodyTop = 300 - 29;
    const int headY = bodyTop - 20, headX = 190;
    EXPECT_EQ(pixel(200, bodyTop + 15), (Rgba{90, 180, 75, 255})) << "dino body";
    EXPECT_EQ(pixel(headX + 13, headY + 9), (Rgba{245, 245, 220, 255})) << "dino eye, below its pupil";
    EXPECT_EQ(pixel(headX + 15, headY + 7), (Rgba{20, 45, 20, 255})) << "dino pupil";
    EXPECT_EQ(pixel(200 - 19, bodyTop + 10), (Rgba{35, 105, 45, 255})) << "dino tail tip";
    savePng("helper-dino");

    draw(false, HelperSkin::Robot);
    EXPECT_EQ(pixel(200, bodyTop + 20), (Rgba{155, 170, 185, 255})) << "robot body";
    EXPECT_EQ(pixel(200, headY - 9), (Rgba{235, 75, 75, 255})) << "antenna light";
    EXPECT_EQ(pixel(200, headY - 5), (Rgba{55, 75, 100, 255})) << "antenna";
    EXPECT_EQ(pixel(headX + 5, headY + 8), (Rgba{80, 220, 255, 255})) << "left eye";
    EXPECT_EQ(pixel(headX + 13, headY + 8), (Rgba{80, 220, 255, 255})) << "right eye";
    // The panel is only an outline: at the same height, four pixels further right, the body's own
    // colour must show.
    EXPECT_EQ(pixel(196, bodyTop + 11), (Rgba{55, 75, 100, 255})) << "chest panel outline";
    EXPECT_EQ(pixel(200, bodyTop + 11), (Rgba{155, 170, 185, 255})) << "inside the panel";
    savePng("helper-robot");
}

TEST_F(HelperFigure, LinesStayOnePixelWideWhenSmall) {
    SDL_SetRenderDrawColor(testRenderer(), 255, 255, 255, 255);
    SDL_RenderClear(testRenderer());
    drawHelper(game->draw, 100.0f, 100.0f, 0.45f, true, HelperSkin::Classic);
    // The throwing arm at scale 0.45: one pixel thick, so a pixel just off the line is halo
    // or white, never the line colour.
    int blackRun = 0;
    for (int y = 60; y < 100; ++y) {
        if (pixel(70, y) == Rgba{0, 0, 0, 255})
            ++blackRun;
    }
    EXPECT_LE(blackRun, 2);
}

TEST_F(HelperFigure, NoKidsHiredNoneDrawnWhateverTheListHolds) {
    SDL_SetRenderDrawColor(testRenderer(), 255, 255, 255, 255);
    SDL_RenderClear(testRenderer());
    // The list holds two kids throughout; only the count passed to drawHelpers changes, so the
    // count alone must decide how many are drawn.
    const std::vector<Helper> helpers = {Helper{0, 0}, Helper{0, 0}};
    const PlayField field = layoutPlayField(960, 540, 100.0f);
    drawHelpers(game->draw, helpers, 0, 1000, field, HelperSkin::Classic);
    EXPECT_EQ(pixel(35, 520), kWhite);
    // The same list with a count of 2 shows that the white pixel above came from the count, not
    // from looking in the wrong place. The kids stand at x = 35 and x = 925, the first two slots
    // of a 960-wide field.
    drawHelpers(game->draw, helpers, 2, 1000, field, HelperSkin::Classic);
    EXPECT_EQ(pixel(35, 520), (Rgba{0, 0, 0, 255})) << "the first kid's body";
    EXPECT_EQ(pixel(925, 520), (Rgba{0, 0, 0, 255})) << "the second kid's body";
}
