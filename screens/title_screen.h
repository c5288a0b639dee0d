// The title screen: a softened, dimmed live preview of the game drifting with the mouse, the
// title, and one of three views (main menu, customization, credits). A visit ends with a
// decision to play or to quit.
#pragma once

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <array>
#include <iterator>
#include <vector>

#include "assets/sprite_set.h"
#include "rules/progress.h"
#include "screens/customization.h"
#include "screens/fullscreen.h"
#include "screens/sound_controls.h"
#include "screens/title_backdrop.h"
#include "screens/title_layout.h"
#include "storage/record_file.h"
#include "storage/save_file.h"
#include "drawing/button.h"
#include "drawing/draw_context.h"
#include "drawing/event_source.h"
#include "drawing/notice_board.h"
#include "drawing/text.h"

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
    float shiftX = 0.0f;       // the shift the backdrop is composed with
    float shiftY = 0.0f;
    bool operator==(const TitleScene&) const = default;
};

// What one visit owns; nothing of it survives the visit.
struct TitleVisit {
    TitleBackdrop backdrop;  // holds the preview texture
    FontHandle titleFont;
    TextureHandle titleTexture;
    float titleWidth = 0.0f;
    float titleHeight = 0.0f;
    SDL_FRect titleInk{};     // where the letters are inside the title picture
    float titleScale = 0.0f;  // the density the title picture was rasterised at
    MenuView view = MenuView::MainMenu;
    float shiftX = 0.0f;  // parallax, layout units
    float shiftY = 0.0f;
    Uint64 previousFrameTick = 0;
    bool startRequested = false;
    bool keepRunning = true;

    // Rest: a frame that would show what the window already shows is not drawn or presented.
    TitleScene shown;           // what the window shows
    bool mustRedraw = true;     // the window's contents were lost or not drawn yet
    bool drew = false;          // the last frame drew: present it
    bool resting = false;       // the last frame let the loop wait for an event: no pass was due
    bool comeBackSoon = false;  // something is on its way (the parallax, new labels): 16 ms
    bool noticesShown = false;  // the last frame drew notices

    // A key or a gamepad: the button it is on (in titleButtonRects' order), shown once one is
    // used until the mouse moves or a finger touches.
    int focus = -1;
    bool focusShown = false;
    MenuView focusView = MenuView::MainMenu;  // the view `focus` counts in
};

// Where the letters of the game's name stand (its picture's lower part is the font's room below
// the line, empty in capitals); empty without the title picture.
SDL_FRect titleLetters(const TitleVisit& visit, const TitleLayout& layout);

// Where the title shows its notices: above the name's letters.
NoticePlace titleNoticePlaceOf(const TitleVisit& visit, const TitleLayout& layout);

// Where the parallax heads for the mouse at (mouseX, mouseY).
void parallaxTarget(float mouseX, float mouseY, float windowWidth, float windowHeight, float& x, float& y);

// Moves the shift toward the mouse by a share that grows with the frame time, capped at 0.8.
void updateParallax(TitleVisit& visit, float mouseX, float mouseY, float windowWidth, float windowHeight,
                    float elapsedSeconds);

// Its textures and font go with the visit.
TitleVisit openTitleVisit(TitleWorld& world, Uint64 now);

enum class TitleStep { KeepGoing, Start, Quit };

// One pass: events, then (unless the visit ends) parallax and drawing. The caller presents
// when `visit.drew`; a pass that would show the same picture again draws nothing.
TitleStep titleFrame(TitleVisit& visit, TitleWorld& world, Uint64 now, const EventSource& nextEvent, float mouseX,
                     float mouseY);

// Draws a first frame of the visit into the window's back buffer without presenting it, so that
// everything it needs (the preview, the composed backdrop, the title and the labels) is made
// before the window shows it. The caller draws over it before its next present.
void rehearseTitleFrame(TitleVisit& visit, TitleWorld& world, Uint64 now);
