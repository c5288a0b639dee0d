// Only the pictures a frame can draw are held in memory: the pictures of the looks being worn
// (at the title with every look classic that is a third of what the sprite set would otherwise
// hold), and the tomato animation at the window's density. A look put on, or a window moved to a
// display of another density, has its pictures decoded again before the frame that first draws
// them.
#pragma once

#include "assets/sprite_set.h"
#include "rules/skins.h"
#include "drawing/draw_context.h"

// Called after a frame's events and before it is drawn: holds the pictures of the looks `skins`
// wears and lets the others' go, and holds the animation drawn from the canvas for `draw.scale`.
// A picture that can no longer be made is said on standard error; its look is drawn classic, and
// the animation stays at the density it had.
void holdPicturesToDraw(DrawContext& draw, SpriteSet& sprites, const Skins& skins);
