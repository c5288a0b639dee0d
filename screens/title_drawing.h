// The title's picture: the backdrop, the game's name, the view's lines and buttons, the focus
// ring where the focus is live, the notices and the corner lines; and what the visit rasterises
// at the display's density.
#pragma once

#include "screens/title_layout.h"
#include "screens/title_state.h"

// Draws the frame; the focus ring on `focused` (liveFocus), or none for -1.
void drawTitleFrame(TitleVisit& visit, TitleWorld& world, const TitleLayout& layout, int focused, Uint64 now);

// The live preview and the game's name at the display's density: at the visit's start, and
// again when the window goes to a display of another density.
void drawForDensity(TitleVisit& visit, TitleWorld& world);

// Where the letters of the game's name stand; empty without the title picture.
SDL_FRect titleLetters(const TitleVisit& visit, const TitleLayout& layout);

// Where the title shows its notices: above the name's letters.
NoticePlace titleNoticePlaceOf(const TitleVisit& visit, const TitleLayout& layout);
