// A kid as the table of its parts: where each part stands from the kid's feet, in which looks
// and poses, in which ink. One path draws the parts (a kid's body, everything but its shadow),
// and the box each pose fills is measured from them. drawing/helper_figure.h draws kids with it.
#pragma once

#include <SDL3/SDL.h>

#include "rules/skins.h"

// Where a kid's anchors stand, worked out from its feet, and the head and body that cast its
// shadow.
struct HelperStance {
    float x, y, s;
    bool throwing;
    float bodyTop;
    SDL_FRect body, head;
};

// feetX is the figure's centre line, feetY the ground line its feet end on; every length is a
// multiple of scale.
HelperStance stanceAt(float feetX, float feetY, float scale, bool throwing);

// Everything but the shadow, onto the renderer's target (the window, or the kids' sheet); every
// colour in it is opaque, so it is drawn without blending.
void drawHelperBody(SDL_Renderer* renderer, const HelperStance& figure, HelperSkin skin);

// The box, around the feet, that holds all of a full-size kid's body in a pose, in every look,
// measured from its parts: two units more each way (a line's own unit, and one to spare), in
// whole units, so that at a whole scale copying the body from the sheet moves it by whole pixels.
SDL_FRect poseBox(bool throwing);
