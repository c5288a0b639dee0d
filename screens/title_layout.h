// The title's views laid out: each view's buttons, one row each with everything about the
// button (its label and place, whether it takes presses, what a press does), and its lines of
// text. The press, the pointer's shade, the key and pad focus and the drawing read these rows.
#pragma once

#include <SDL3/SDL.h>

#include <array>
#include <iterator>
#include <vector>

#include "drawing/button.h"
#include "drawing/text.h"
#include "screens/customization.h"

enum class MenuView { MainMenu, Customization, Credits, Record, Options };
constexpr std::size_t kMenuViewCount = 5;

struct TitleWorld;  // what the title works on (screens/title_world.h)

// What a title button does.
enum class TitleAction {
    Speaker,  // all sound on or off, on every view
    Play,
    Customization,
    Credits,
    Quit,
    Fullscreen,
    Look,   // buys or wears one row of the looks table
    Sound,  // the customization view's sound row: SOUND and VOLUME
    Volume,
    Back,     // from a view to the main menu (from the record or the options, to the customization view)
    Record,   // the customization view's way to the record view
    Options,  // the customization view's way to the options view
    Option,   // steps one row of the options table
};

// The main menu, top to bottom. FULLSCREEN's label says the window's state instead.
struct MenuRow {
    TitleAction action;
    TextId label;
};
inline constexpr MenuRow kMainMenu[] = {{TitleAction::Play, TextId::Play},
                                        {TitleAction::Customization, TextId::Customization},
                                        {TitleAction::Credits, TextId::Credits},
                                        {TitleAction::Quit, TextId::Quit},
                                        {TitleAction::Fullscreen, TextId::None}};

// One button of a view, whole: its label and place, whether it takes presses, and what a
// press does. The press, the pointer's shade, the key and pad focus and the drawing all read
// the view's rows, so a button lives here and nowhere else.
struct TitleButton {
    TitleAction action = TitleAction::Back;
    Button button;
    bool enabled = true;  // a look the player cannot afford or wear yet says why instead
    int look = -1;        // a Look's row in the looks table
    int option = -1;      // an Option's row in the options table
};

struct TitleLayout {
    float w = 0.0f;
    float h = 0.0f;
    SkinGrid skins;  // the customization view's heading, points line and looks
    // Each view's buttons in their own order: the speaker first, then the view's, top to bottom
    // and left to right. Indexed by MenuView.
    std::array<std::vector<TitleButton>, kMenuViewCount> views;
    // Each view's own lines of text (the tagline; the heading and the points; the credits; the
    // options' heading),
    // indexed by MenuView, and the lines every view shows in its corners: why progress is not
    // being saved, and what a plugged-in pad's buttons do.
    std::array<std::vector<TextLine>, kMenuViewCount> lines;
    std::vector<TextLine> cornerLines;
};

// The views at a window of `windowWidth` by `windowHeight` layout units, labelled from `world`.
TitleLayout layoutTitle(const TitleWorld& world, int windowWidth, int windowHeight);

const std::vector<TitleButton>& titleButtons(const TitleLayout& layout, MenuView view);

// The view's first button that does `action`; every view has a speaker, and the main menu,
// customization and credits views their own buttons.
const Button& titleButton(const TitleLayout& layout, MenuView view, TitleAction action);

// The view's buttons' rectangles, in titleButtons' order.
std::vector<SDL_FRect> titleButtonRects(const TitleLayout& layout, MenuView view);

// Which of the view's enabled buttons is under `pointer`, as an index in the view's own order;
// -1 for none. Its shade changes the picture.
int hoveredTitleButton(const TitleLayout& layout, MenuView view, SDL_FPoint pointer);
