// The title screen: a softened, dimmed live preview of the game drifting with the mouse, the
// title, and one of three views (main menu, customization, credits). A visit ends with a
// decision to play or to quit.
#pragma once

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include "assets/sprite_set.h"
#include "game/progress.h"
#include "menus/customization.h"
#include "menus/fullscreen.h"
#include "menus/title_backdrop.h"
#include "save/save_file.h"
#include "ui/button.h"
#include "ui/draw_context.h"
#include "ui/event_source.h"

enum class MenuView { MainMenu, Customization, Credits };

// What the title screen works on, lent by the game's record for one visit.
struct TitleWorld {
    DrawContext& draw;
    WindowState& window;
    const SpriteSet& sprites;
    Progress& progress;
    SaveStore& saves;
};

// What one visit owns; nothing of it survives the visit.
struct TitleVisit {
    TitleBackdrop backdrop;  // holds the preview texture
    TTF_Font* titleFont = nullptr;
    SDL_Texture* titleTexture = nullptr;
    float titleWidth = 0.0f;
    float titleHeight = 0.0f;
    MenuView view = MenuView::MainMenu;
    float shiftX = 0.0f;  // parallax, window pixels
    float shiftY = 0.0f;
    Uint64 previousFrameTick = 0;
    bool startRequested = false;
    bool keepRunning = true;
};

// The main menu's buttons, tested for a press in the order they are declared here.
struct MainMenuButtons {
    Button play;
    Button customization;
    Button credits;
    Button fullscreen;
    Button quit;
};

struct TitleLayout {
    float w = 0.0f;
    float h = 0.0f;
    MainMenuButtons menu;
    SkinGrid skins;
    Button backButton;
};

TitleLayout layoutTitle(const TitleWorld& world, int windowWidth, int windowHeight);

// Moves the shift toward the mouse by a share that grows with the frame time, capped at 0.8.
void updateParallax(TitleVisit& visit, float mouseX, float mouseY, float windowWidth, float windowHeight,
                    float elapsedSeconds);

TitleVisit openTitleVisit(TitleWorld& world, Uint64 now);
void closeTitleVisit(TitleVisit& visit);

enum class TitleStep { KeepGoing, Start, Quit };

// One pass: events, then (unless the visit ends) parallax and drawing. The caller presents.
TitleStep titleFrame(TitleVisit& visit, TitleWorld& world, Uint64 now, const EventSource& nextEvent, float mouseX,
                     float mouseY);

// A whole visit with its own loop at one pass per 16 ms. True to start the game.
bool runTitleScreen(TitleWorld& world);
