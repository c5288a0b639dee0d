// The small live picture of the game behind the title screen's menu: Yorl, two kids, a flying
// tomato and two splats in the equipped looks, drawn into a 320 by 180 texture.
#pragma once

#include <SDL3/SDL.h>

#include "assets/sprite_set.h"
#include "rules/skins.h"
#include "drawing/draw_context.h"

constexpr int kPreviewWidth = 320;
constexpr int kPreviewHeight = 180;

// Draws the scene into the texture and makes the window the render target again. False, with
// nothing drawn, when the texture cannot be made the render target.
bool renderTitlePreview(DrawContext& draw, SDL_Texture* preview, const SpriteSet& sprites, const Skins& skins);
