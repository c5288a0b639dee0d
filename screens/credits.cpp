/*
 * Places the heading and three lines at fractions of the window's height, each starting a fixed
 * distance left of the centre, without measuring the text.
 */
#include "screens/credits.h"

std::vector<TextLine> creditsLines(float windowWidth, float windowHeight) {
    const float w = windowWidth;
    const float h = windowHeight;
    const SDL_Color line{255, 245, 220, 255};
    return {{w * 0.5f - 40.0f, h * 0.39f, "CREDITS", SDL_Color{255, 239, 185, 255}},
            {w * 0.5f - 60.0f, h * 0.49f, "Code: Mara Quill", line},
            {w * 0.5f - 60.0f, h * 0.55f, "Art: Tobin Reyes", line},
            {w * 0.5f - 60.0f, h * 0.61f, "All: The Pulpsling Crew", line}};
}
