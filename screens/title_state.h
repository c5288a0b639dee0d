// What one visit to the title keeps: the scene its picture is a function of, and its own state
// (its backdrop and name, the view, the parallax, how it ends, what the window shows, when the
// next pass is due, the focus). Its passes are screens/title_visit.h's; what it works on,
// screens/title_world.h's.
#pragma once

#include <SDL3/SDL.h>

#include <string>
#include <vector>

#include "assets/sprite_set.h"
#include "rules/progress.h"
#include "screens/customization.h"
#include "screens/fullscreen.h"
#include "screens/sound_controls.h"
#include "screens/title_backdrop.h"
#include "screens/title_layout.h"
#include "screens/title_name.h"
#include "screens/title_world.h"
#include "storage/save_file.h"
#include "drawing/draw_context.h"
#include "drawing/notice_board.h"

// Everything the title screen's picture depends on: two frames with the same scene look the same.
struct TitleScene {
    MenuView view = MenuView::MainMenu;
    int width = 0;
    int height = 0;
    int points = 0;
    Skins skins;
    SkinPicturesReady pictures;
    bool fullscreen = false;
    std::string notSaving;  // why progress is not being saved, said at the bottom of the window
    Settings settings;      // the speaker and the sound row
    int hovered = -1;       // the enabled button under the pointer (hoveredTitleButton), or -1
    int focused = -1;       // the button a key or a gamepad is on, while it shows, or -1
    bool pointerDown = false;
    bool gamepadHelp = false;  // the line that says what a pad's buttons do
    bool notices = false;      // notices show (they fade frame by frame: drawn every pass)
    float shiftX = 0.0f;       // the shift the backdrop is composed with
    float shiftY = 0.0f;
    bool operator==(const TitleScene&) const = default;
};

// How the visit is to end, once a pass has decided: a quit wins over a start in the same pass.
enum class TitleEnding { NotYet, Start, Quit };

// What the window shows against what the visit last drew.
enum class TitlePicture {
    Lost,   // its contents were lost or are not drawn yet: the next pass draws
    Drawn,  // the last pass drew: present it
    Shown,  // the last pass drew nothing: the window still shows `shown`
};

// When the next pass is due.
enum class TitleNextPass {
    NotPlanned,  // no pass has planned one yet
    Soon,        // something is on its way (the parallax, new labels, notices): in 16 ms
    OnEvent,     // nothing moves: the loop may wait for an event
};

// What one visit owns; nothing of it survives the visit.
struct TitleVisit {
    TitleBackdrop backdrop;  // holds the preview texture
    TitleName name;
    MenuView view = MenuView::MainMenu;
    float shiftX = 0.0f;  // parallax, layout units
    float shiftY = 0.0f;
    Uint64 previousFrameTick = 0;
    TitleEnding ending = TitleEnding::NotYet;

    TitleScene shown;  // what the window shows
    TitlePicture picture = TitlePicture::Lost;
    TitleNextPass next = TitleNextPass::NotPlanned;

    // A key or a gamepad: the button it is on (in titleButtonRects' order) on the view
    // `focusView`, shown once one is used until the mouse moves or a finger touches; -1 while
    // hidden. On any other view it is hidden too (screens/title_input.h, liveFocus).
    int focus = -1;
    MenuView focusView = MenuView::MainMenu;

    bool holdingLines = false;           // made ahead: its lines wait (openTitleVisitAhead)
    std::vector<Message> heldLines;  // in the order they happened
};
