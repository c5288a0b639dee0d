// Draws one tomato, flying, lying where it missed or stuck on Yorl, in the equipped tomato
// look, sized to the window and faded out after it has scored.
#pragma once

#include "assets/sprite_set.h"
#include "game/skins.h"
#include "game/tomato.h"
#include "ui/draw_context.h"

struct TomatoScene {
    const SpriteSet* sprites = nullptr;
    TomatoSkin skin = TomatoSkin::Classic;
    int windowWidth = 0;
    Uint64 frameNow = 0;
};

// 255 while not fading, then falling to 0 over one second.
int tomatoOpacity(const Tomato& tomato, Uint64 frameNow);

void drawTomato(DrawContext& draw, const Tomato& tomato, const TomatoScene& scene);
