// A play frame that would look like the last one is not drawn: the window still shows it. That
// is so while Yorl rests or the game is paused with nothing flying, fading, rising or said, no
// kid at work and no event taken. What a frame would show, where nothing in it moves by
// itself, is its still scene; the frame draws unless its scene equals the last one drawn. A
// frame with anything that moves by itself has none, and always draws.
#pragma once

#include <SDL3/SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/skins.h"
#include "screens/play_controls.h"

struct Game;
struct PlayLayout;

struct StillPlayScene {
    int w = 0;
    int h = 0;
    float scale = 1.0f;
    SDL_FRect yorlBox{};
    std::size_t settledMisses = 0;
    Skins skins;
    std::vector<std::string> hud;  // the HUD's lines: the points, the slot, why not saving
    bool paused = false;
    bool shopOpen = false;
    float shopScroll = 0.0f;
    bool savesPanelOpen = false;
    bool soundOn = true;
    bool focusShown = false;  // a key's or a pad's focus, where it is, and the aim mark
    PlayFocusId focusOn;
    float aimX = 0.0f;
    float aimY = 0.0f;
    SDL_FPoint pointer{};  // the buttons' hover and pressed shades
    bool pointerDown = false;
    bool operator==(const StillPlayScene& other) const {
        return w == other.w && h == other.h && scale == other.scale && yorlBox.x == other.yorlBox.x &&
               yorlBox.y == other.yorlBox.y && yorlBox.w == other.yorlBox.w && yorlBox.h == other.yorlBox.h &&
               settledMisses == other.settledMisses && skins == other.skins && hud == other.hud &&
               paused == other.paused && shopOpen == other.shopOpen && shopScroll == other.shopScroll &&
               savesPanelOpen == other.savesPanelOpen && soundOn == other.soundOn &&
               focusShown == other.focusShown && focusOn == other.focusOn && aimX == other.aimX &&
               aimY == other.aimY && pointer.x == other.pointer.x && pointer.y == other.pointer.y &&
               pointerDown == other.pointerDown;
    }
};

// The frame's still scene, or none where something in it moves by itself or `eventsTaken` were
// taken (an event may change anything: the last drawn scene is forgotten then too).
std::optional<StillPlayScene> stillPlayScene(const Game& game, const PlayLayout& layout, int eventsTaken);
