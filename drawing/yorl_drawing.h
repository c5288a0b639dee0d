// Yorl's picture for the equipped look and pose, stretched over his box.
#pragma once

#include <SDL3/SDL.h>

#include "assets/sprite_set.h"
#include "rules/skins.h"
#include "drawing/draw_context.h"

void drawYorl(DrawContext& draw, const SpriteSet& sprites, YorlSkin skin, bool eating, const SDL_FRect& yorlBox);
