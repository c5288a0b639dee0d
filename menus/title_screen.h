// The title screen: a softened, dimmed live preview of the game drifting with the mouse, the
// title, and one of three views (main menu, customization, credits). A visit ends with a
// decision to play or to quit.
#pragma once

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include <array>

#include "app/game.h"
#include "menus/customization.h"
#include "menus/title_backdrop.h"
#include "ui/button.h"

enum class MenuView { MainMenu, Customization, Credits };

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

struct TitleLayout {
    float w = 0.0f;
    float h = 0.0f;
    std::array<Button, 5> mainButtons{};  // PLAY, CUSTOMIZATION, CREDITS, QUIT, FULLSCREEN
    SkinGrid skins;
    Button backButton;
};

TitleLayout layoutTitle(const Game& game, int windowWidth, int windowHeight);

// Moves the shift toward the mouse by a share that grows with the frame time, capped at 0.8.
void updateParallax(TitleVisit& visit, float mouseX, float mouseY, float windowWidth, float windowHeight,
                    float elapsedSeconds);

TitleVisit openTitleVisit(Game& game, Uint64 now);
void closeTitleVisit(TitleVisit& visit);

enum class TitleStep { KeepGoing, Start, Quit };

// One pass: events, then (unless the visit ends) parallax and drawing. The caller presents.
TitleStep titleFrame(TitleVisit& visit, Game& game, Uint64 now, const EventSource& nextEvent, float mouseX,
                     float mouseY);

// A whole visit with its own loop at one pass per 16 ms. True to start the game.
bool runTitleScreen(Game& game);
