/*
 * Paints an unlabelled button, then over it a speaker built from a rectangle, two triangles and
 * lines, and last either the waves or the cross. The shapes are measured from the rectangle's
 * height, so they grow with the button.
 */
#include "drawing/speaker_button.h"

#include "drawing/button.h"
#include "drawing/palette.h"
#include "drawing/unit_line.h"

void drawSpeakerButton(DrawContext& draw, const SDL_FRect& rect, bool soundOn) {
    drawButton(draw, Button{rect, ""}, true);
    SDL_Renderer* renderer = draw.renderer;
    // The speaker: a small box and a cone opening to the right, in a 44-pixel square.
    const float x = rect.x + rect.w * 0.12f;
    const float cy = rect.y + rect.h * 0.5f;
    const float unit = rect.h / 44.0f;
    // The box is filled in this colour, which stays set for the waves; the cone carries its own in
    // its vertices.
    setDrawColour(renderer, kInk);
    const SDL_FRect box{x, cy - 5.0f * unit, 7.0f * unit, 10.0f * unit};
    SDL_RenderFillRect(renderer, &box);
    // The cone starts at 6 units while the box ends at 7, so the two overlap and leave no gap.
    const SDL_Vertex cone[4] = {
        {{x + 6.0f * unit, cy - 5.0f * unit}, kInkF, {}},
        {{x + 16.0f * unit, cy - 12.0f * unit}, kInkF, {}},
        {{x + 16.0f * unit, cy + 12.0f * unit}, kInkF, {}},
        {{x + 6.0f * unit, cy + 5.0f * unit}, kInkF, {}},
    };
    const int triangles[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, cone, 4, triangles, 6);
    const float right = x + 20.0f * unit;
    if (soundOn) {
        // Two waves, each a short bracket of lines.
        for (float reach : {4.0f, 9.0f}) {
            const float r = reach * unit;
            drawUnitLine(renderer, right + r * 0.4f, cy - r, right + r, cy - r * 0.4f);
            drawUnitLine(renderer, right + r, cy - r * 0.4f, right + r, cy + r * 0.4f);
            drawUnitLine(renderer, right + r, cy + r * 0.4f, right + r * 0.4f, cy + r);
        }
    } else {
        setDrawColour(renderer, kAlarm);
        const float s = 7.0f * unit;
        // These offsets are not multiplied by the unit, so the strokes keep their spacing at any
        // button size.
        for (float offset : {-0.5f, 0.0f, 0.5f}) {  // three lines thick
            drawUnitLine(renderer, right + offset, cy - s, right + 2.0f * s + offset, cy + s);
            drawUnitLine(renderer, right + offset, cy + s, right + 2.0f * s + offset, cy - s);
        }
    }
}
