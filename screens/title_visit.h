// The title screen's visit: a softened, dimmed live preview of the game drifting with the mouse,
// the game's name, and one of three views (main menu, customization, credits). What a visit
// keeps, one pass of it, and its rest: a pass that would show what the window already shows
// draws nothing, and the loop may wait for an event. A visit ends with a decision to play or to
// quit. Its input and focus are screens/title_input.h's, its drawing screens/title_drawing.h's.
#pragma once

#include <SDL3/SDL.h>

#include <string>

#include "assets/sprite_set.h"
#include "rules/progress.h"
#include "screens/customization.h"
#include "screens/fullscreen.h"
#include "screens/sound_controls.h"
#include "screens/title_backdrop.h"
#include "screens/title_layout.h"
#include "screens/title_name.h"
#include "storage/record_file.h"
#include "storage/save_file.h"
#include "drawing/draw_context.h"
#include "drawing/event_source.h"
#include "drawing/notice_board.h"

// What the title screen works on, lent by the game's record for one visit.
struct TitleWorld {
    DrawContext& draw;
    WindowState& window;
    SpriteSet& sprites;  // holds the pictures a frame can draw (see held_pictures.h)
    Progress& progress;
    SaveStore& saves;
    SoundPlayer& sound;
    Settings& settings;
    NoticeBoard& notices;
    const bool& gamepadConnected;  // the title then says what the pad's buttons do
    SlotRecord& record;            // the active slot's statistics and milestones
};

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
};

// The last pass drew: the caller presents it.
inline bool titleDrew(const TitleVisit& visit) { return visit.picture == TitlePicture::Drawn; }
// Something on the title moves: the next pass comes soon rather than on an event.
inline bool titleComesBackSoon(const TitleVisit& visit) { return visit.next == TitleNextPass::Soon; }

// Where the parallax heads for the mouse at (mouseX, mouseY).
void parallaxTarget(float mouseX, float mouseY, float windowWidth, float windowHeight, float& x, float& y);

// Moves the shift toward the mouse by a share that grows with the frame time, capped at 0.8.
void updateParallax(TitleVisit& visit, float mouseX, float mouseY, float windowWidth, float windowHeight,
                    float elapsedSeconds);

// Its textures and font go with the visit.
TitleVisit openTitleVisit(TitleWorld& world, Uint64 now);

enum class TitleStep { KeepGoing, Start, Quit };

// One pass: events, then (unless the visit ends) parallax and drawing. The caller presents
// when titleDrew; a pass that would show the same picture again draws nothing.
TitleStep titleFrame(TitleVisit& visit, TitleWorld& world, Uint64 now, const EventSource& nextEvent, float mouseX,
                     float mouseY);

// Draws a first frame of the visit into the window's back buffer without presenting it, so that
// everything it needs (the preview, the composed backdrop, the title and the labels) is made
// before the window shows it. The caller draws over it before its next present.
void rehearseTitleFrame(TitleVisit& visit, TitleWorld& world, Uint64 now);
