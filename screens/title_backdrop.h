// Everything behind the title screen's title and menu: the dark background, the softened live
// preview (four faint offset copies and one sharper copy, blown up to cover the window) and
// the dimming. Composing it costs millions of blended pixels, yet it changes only when the
// equipped looks, the window size or the parallax shift change, so it is composed into a
// window-sized texture and reused while they stand still.
#pragma once

#include <SDL3/SDL.h>

#include "assets/sdl_handles.h"
#include "assets/sprite_set.h"
#include "rules/skins.h"
#include "drawing/draw_context.h"

struct TitleBackdrop {
    TextureHandle preview;   // the 320 by 180 scene; null when it could not be made
    TextureHandle composed;  // window-sized; null when render targets are unavailable
    int width = 0;           // layout units
    int height = 0;
    float scale = 1.0f;  // the density it was made for
    bool previewDrawn = false;
    Skins previewSkins;  // the looks the preview shows once drawn
    float shiftX = 0.0f;
    float shiftY = 0.0f;
    bool composedValid = false;
};

// The rectangle the sharp copy of the preview covers: the window with at least 30 pixels to
// spare on every side, moved by the parallax shift.
SDL_FRect previewRect(float windowWidth, float windowHeight, float shiftX, float shiftY);

// Where the composed backdrop will stand for this shift: the shift it has, unless the new one
// is far enough off for a pixel to move.
void composedShift(const TitleBackdrop& backdrop, float shiftX, float shiftY, float& x, float& y);

// The cached pictures are drawn again at the next frame: after the renderer lost them.
void forgetTitleBackdrop(TitleBackdrop& backdrop);

// Brings the preview up to date with the equipped looks; true when it was redrawn.
bool refreshPreview(DrawContext& draw, TitleBackdrop& backdrop, const SpriteSet& sprites, const Skins& skins);

// Draws the backdrop into the window for a window of w by h and the given parallax shift.
void drawTitleBackdrop(DrawContext& draw, TitleBackdrop& backdrop, const SpriteSet& sprites, const Skins& skins, int w,
                       int h, float shiftX, float shiftY);
