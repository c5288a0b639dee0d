// The game's name on the title, rasterised in its large font at the display's density; where
// that font cannot be had, the title writes it in the interface font instead.
#pragma once

#include <SDL3/SDL.h>

#include "assets/sdl_handles.h"
#include "drawing/draw_context.h"
#include "drawing/notice_board.h"

struct TitleName {
    FontHandle font;
    TextureHandle texture;  // none: the interface font's line stands in
    float width = 0.0f;
    float height = 0.0f;
    SDL_FRect ink{};     // where the letters are inside the picture
    float scale = 0.0f;  // the density the picture was rasterised at
};

// Rasterises the name at the context's density, silently falling back where it cannot.
void rasteriseTitleName(TitleName& name, const DrawContext& draw);

// Where the letters stand in a window of `windowWidth` by `windowHeight` layout units (the
// picture's lower part is the font's room below the line, empty in capitals); empty without the
// picture.
SDL_FRect titleNameLetters(const TitleName& name, float windowWidth, float windowHeight);

// Where the title shows its notices: above the name's letters.
NoticePlace titleNameNoticePlace(const TitleName& name, float windowWidth, float windowHeight);

void drawTitleName(DrawContext& draw, const TitleName& name, float windowWidth, float windowHeight);
