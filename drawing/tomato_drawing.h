// Draws one tomato, flying, lying where it missed or stuck on Yorl, in the equipped tomato
// look, sized to the window and faded out after it has scored.
#pragma once

#include "assets/sprite_set.h"
#include "rules/skins.h"
#include "rules/tomato.h"
#include "drawing/draw_context.h"

struct TomatoScene {
    const SpriteSet* sprites = nullptr;
    TomatoSkin skin = TomatoSkin::Classic;
    int windowWidth = 0;
    Uint64 frameNow = 0;
};

// 255 while not fading, then falling to 0 over one second.
int tomatoOpacity(const Tomato& tomato, Uint64 frameNow);

// Where and as what a tomato is drawn: its picture (null when there is none) stretched as a
// whole canvas over `canvas`, 0.16 of the window wide and centred on the tomato.
struct TomatoLook {
    const Picture* picture = nullptr;
    SDL_FRect canvas{};
    int slot = -1;  // which picture (see pictureInSlot)
};

// Numbers the tomato pictures: the animation's frames first, then each tomato look's own pair
// (in the air, burst) in the looks table's order.
int tomatoPictureCount(const SpriteSet& sprites);
const Picture& pictureInSlot(const SpriteSet& sprites, int slot);
TomatoLook tomatoLook(const Tomato& tomato, const TomatoScene& scene);

// The rectangle a tomato picture's whole canvas is stretched over, centred on `centre`.
SDL_FRect tomatoCanvas(const Picture& picture, Vec2 centre, int windowWidth);

void drawTomato(DrawContext& draw, const Tomato& tomato, const TomatoScene& scene);
