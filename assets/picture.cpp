/*
 * Maps a picture's painted part from canvas pixels to its place on screen and draws only that.
 * drawPicture rejects empty sizes first, because paintedDestination divides by the canvas size
 * unchecked.
 */
#include "assets/picture.h"

SDL_FRect paintedDestination(const Picture& picture, const SDL_FRect& canvas) {
    // A canvas 200 wide stretched over 100 gives sx 0.5, so paint at x 20 and 60 wide lands 10
    // from the left, 30 wide.
    const float sx = canvas.w / static_cast<float>(picture.canvasWidth);
    const float sy = canvas.h / static_cast<float>(picture.canvasHeight);
    const SDL_Rect& p = picture.painted;
    return SDL_FRect{canvas.x + static_cast<float>(p.x) * sx, canvas.y + static_cast<float>(p.y) * sy,
                     static_cast<float>(p.w) * sx, static_cast<float>(p.h) * sy};
}

void drawPicture(SDL_Renderer* renderer, const Picture& picture, const SDL_FRect& canvas) {
    if (picture.texture == nullptr || picture.painted.w <= 0 || picture.painted.h <= 0 || picture.canvasWidth <= 0 ||
        picture.canvasHeight <= 0) {
        return;  // nothing painted, nothing to draw
    }
    const SDL_FRect source{static_cast<float>(picture.source.x), static_cast<float>(picture.source.y),
                           static_cast<float>(picture.source.w), static_cast<float>(picture.source.h)};
    const SDL_FRect part = paintedDestination(picture, canvas);
    SDL_RenderTexture(renderer, picture.texture, &source, &part);
}
