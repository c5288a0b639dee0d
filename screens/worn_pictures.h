// Only the pictures of the looks being worn are held in memory: at the title with every look
// classic that is a third of what the sprite set would otherwise hold. A look put on is decoded
// again, before the frame that first draws it.
#pragma once

#include "assets/sprite_set.h"
#include "rules/skins.h"
#include "drawing/draw_context.h"

// Called after a frame's events and before it is drawn: holds the pictures of the looks `skins`
// wears and lets the others' go. A picture that can no longer be made is said on standard error
// and its look is drawn classic.
void holdWornPictures(DrawContext& draw, SpriteSet& sprites, const Skins& skins);
