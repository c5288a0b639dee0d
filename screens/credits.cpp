#include "screens/credits.h"

#include "drawing/palette.h"

std::vector<TextLine> creditsLines(float windowWidth, float windowHeight) {
    const float w = windowWidth;
    const float h = windowHeight;
    const SDL_Color line = kTitleViewText;
    return {{w * 0.5f - 40.0f, h * 0.39f, "CREDITS", kTitleLetters},
            {w * 0.5f - 60.0f, h * 0.49f, "Code: Mara Quill", line},
            {w * 0.5f - 60.0f, h * 0.55f, "Art: Tobin Reyes", line},
            {w * 0.5f - 60.0f, h * 0.61f, "All: The Pulpsling Crew", line}};
}
