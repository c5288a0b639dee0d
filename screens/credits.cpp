#include "screens/credits.h"

#include "drawing/text.h"

void drawCredits(DrawContext& draw, float windowWidth, float windowHeight) {
    const float w = windowWidth;
    const float h = windowHeight;
    drawText(draw, w * 0.5f - 40.0f, h * 0.39f, "CREDITS", SDL_Color{255, 239, 185, 255});
    const SDL_Color line{255, 245, 220, 255};
    drawText(draw, w * 0.5f - 60.0f, h * 0.49f, "Code: Mara Quill", line);
    drawText(draw, w * 0.5f - 60.0f, h * 0.55f, "Art: Tobin Reyes", line);
    drawText(draw, w * 0.5f - 60.0f, h * 0.61f, "All: The Pulpsling Crew", line);
}
